#!/usr/bin/python3
"""Orca as /usr/bin/orca starts it, for the end-to-end tests, with two changes.

Each test's Orca reads its own session and AT-SPI bus, but Orca refuses to
start while any other process of the same user is named "orca" (it asks
pgrep), and names itself so: two tests at once, or a test beside the user's
own Orca, would stop each other. This one neither looks nor takes the name.

  orca_launch.py ARGS...   # the arguments of orca
"""

import runpy
import sys

ORCA = "/usr/bin/orca"

launcher = runpy.run_path(ORCA, run_name="orca_launcher")
main = launcher["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
sys.argv[0] = ORCA
sys.exit(main())
