#!/usr/bin/env python3
"""The palettes Huemix writes, read by the programs that read them, and the
files those programs write, read by Huemix; each compared, colour and name,
with the forty-cell palette of hard names.

    outside_readers.py TOOL NPM_DIR CHECK

TOOL is palette_files_tool, NPM_DIR the folder with the npm readers'
node_modules, CHECK one of gimp, sass, tailwind, style-dictionary, chromium
or independent (Adobe's two formats, LibreOffice's, Krita's and JASC's,
written and read here from their published descriptions). Exit status 77
when a reader is not installed."""

import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
from xml.etree import ElementTree

SKIP = 77
TOOL, NPM = (os.path.abspath(p) for p in sys.argv[1:3])
CHECK = sys.argv[3]
WORK = tempfile.mkdtemp(prefix="huemix-outside-")
failures = []


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, timeout=240, **kwargs)
    if result.returncode != 0:
        sys.exit(f"{args[0]} failed ({result.returncode}):\n{result.stdout}\n{result.stderr}")
    return result.stdout


def palette():
    return json.loads(run([TOOL, "palette"]))["colors"]


def write(kind, path):
    run([TOOL, "write", kind, path])
    return path


def huemix_read(path, kind="auto"):
    return json.loads(run([TOOL, "read", kind, path]))["colors"]


def compare(what, got, expected):
    """got, expected: lists of (#rrggbb, name) in cell order."""
    if len(got) != len(expected):
        failures.append(f"{what}: {len(got)} colours, expected {len(expected)}")
    for i, (g, e) in enumerate(zip(got, expected)):
        if g != e:
            failures.append(f"{what}: cell {i + 1} is {g!r}, expected {e!r}")


def written_names():
    """The cells as a format that needs a name writes them."""
    return [(c["color"], c["written"]) for c in palette()]


def kept_names():
    return [(c["color"], c["name"]) for c in palette()]


def css_unescape(identifier):
    """CSS Syntax's escapes undone: backslash and 1-6 hex digits (and one
    blank after them), or backslash and any other character."""
    def one(match):
        hex_digits, other = match.group(1), match.group(2)
        if hex_digits:
            code = int(hex_digits, 16)
            return "\ufffd" if code == 0 or code > 0x10FFFF or 0xD800 <= code <= 0xDFFF else chr(code)
        return other
    return re.sub(r"\\(?:([0-9a-fA-F]{1,6})[ \t\n]?|(.))", one, identifier, flags=re.S)


def hex_of(red, green, blue):
    return "#%02x%02x%02x" % (round(float(red)), round(float(green)), round(float(blue)))


def node(script, *args):
    env = dict(os.environ, NODE_PATH=os.path.join(NPM, "node_modules"))
    path = os.path.join(WORK, "check.mjs")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    return run(["node", path, *args], env=env, cwd=WORK)


def need(path):
    if not os.path.exists(path):
        print(f"not installed: {path} (make test installs it)")
        sys.exit(SKIP)


# --- Sass -------------------------------------------------------------------

SASS_SCRIPT = r"""
import * as sass from 'NPM/node_modules/sass/sass.node.mjs';
const [folder, privateNames] = process.argv.slice(2);
const seen = [];
const logger = { debug(message) { seen.push(message); }, warn(message) { console.error(message); } };
const channels = (v) => ['red', 'green', 'blue'].map((c) => `#{color.channel(${v}, "${c}", $space: rgb)}`).join('|');
// Public variables as the module gives them, name and value; a name that
// starts with "-" or "_" is private to its module, so it is asked for in it.
const listing = `@use "sass:meta"; @use "sass:color"; @use "palette" as p;
@each $name, $value in meta.module-variables("p") { @debug "#{$name}|${channels('$value')}"; }`;
sass.compileString(listing, { loadPaths: [folder], logger });
const own = JSON.parse(privateNames).map((id) => `@debug "${id.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}|${channels('$' + id)}";`);
sass.compileString(`@use "sass:color";\n@import "palette";\n` + own.join('\n'), { loadPaths: [folder], logger, silenceDeprecations: ['import'] });
// What Sass writes of them: custom properties, for Huemix to read.
const css = sass.compileString(`@use "sass:meta"; @use "palette" as p;
:root { @each $name, $value in meta.module-variables("p") { --#{$name}: #{$value}; } }`, { loadPaths: [folder] }).css;
console.log(JSON.stringify({ seen, css }));
"""


def check_sass():
    need(os.path.join(NPM, "node_modules", "sass"))
    folder = os.path.join(WORK, "sass")
    os.makedirs(folder)
    path = write("scss", os.path.join(folder, "_palette.scss"))
    with open(path, encoding="utf-8") as f:
        identifiers = re.findall(r"^\$(.*?): #", f.read(), re.M)
    private = [i for i in identifiers if i[:1] in "-_"]
    out = json.loads(node(SASS_SCRIPT.replace("NPM", NPM), folder, json.dumps(private)))
    found = {}
    for line in out["seen"]:
        name, red, green, blue = line.rsplit("|", 3)
        found[css_unescape(name)] = hex_of(red, green, blue)
    expected = written_names()
    compare("Sass's variables", [(found.get(name, "missing"), name) for _, name in expected], expected)
    css_path = os.path.join(WORK, "sass-wrote.css")
    with open(css_path, "w", encoding="utf-8") as f:
        f.write(out["css"])
    public = [(color, name) for color, name in expected if name[:1] not in "-_"]
    compare("Huemix reading Sass's CSS", [(c["color"], c["name"]) for c in huemix_read(css_path)], public)


# --- Tailwind ---------------------------------------------------------------

def check_tailwind():
    cli = os.path.join(NPM, "node_modules", ".bin", "tailwindcss")
    need(cli)
    folder = os.path.join(WORK, "tailwind")
    os.makedirs(folder)
    os.symlink(os.path.join(NPM, "node_modules"), os.path.join(folder, "node_modules"))
    write("tailwind", os.path.join(folder, "theme.css"))
    with open(os.path.join(folder, "input.css"), "w") as f:
        f.write('@import "tailwindcss/theme.css" layer(theme);\n@import "./theme.css";\n')
    output = os.path.join(folder, "output.css")
    run([cli, "-i", "input.css", "-o", output], cwd=folder)
    read = huemix_read(output)
    # The built CSS holds the theme as custom properties: --color-NAME.
    got = [(c["color"], c["name"][len("color-"):] if c["name"].startswith("color-") else "?" + c["name"])
           for c in read]
    compare("Tailwind's built theme, read by Huemix", got, written_names())


# --- Style Dictionary -------------------------------------------------------

SD_SCRIPT = r"""
import StyleDictionary from 'NPM/node_modules/style-dictionary/lib/StyleDictionary.js';
const [source, out] = process.argv.slice(2);
const valueOf = (t) => t.$value ?? t.value;
StyleDictionary.registerFormat({ name: 'huemix/check', format: ({ dictionary }) => JSON.stringify(
  dictionary.allTokens.map((t) => ({ path: t.path, type: t.$type ?? t.type, value: valueOf(t) }))) });
StyleDictionary.registerTransform({ name: 'huemix/hex', type: 'value', filter: (t) => (t.$type ?? t.type) === 'color',
  transform: (t) => valueOf(t).hex });
const sd = new StyleDictionary({ source: [source], log: { verbosity: 'verbose' }, platforms: {
  check: { transforms: [], buildPath: out + '/', files: [{ destination: 'check.json', format: 'huemix/check' }] },
  written: { transforms: ['huemix/hex'], buildPath: out + '/', files: [{ destination: 'written.tokens.json', format: 'json' }] },
} });
await sd.buildAllPlatforms();
"""


def check_style_dictionary():
    need(os.path.join(NPM, "node_modules", "style-dictionary"))
    source = write("json", os.path.join(WORK, "palette.tokens.json"))
    out = os.path.join(WORK, "sd")
    node(SD_SCRIPT.replace("NPM", NPM), source, out)
    with open(os.path.join(out, "check.json"), encoding="utf-8") as f:
        tokens = json.load(f)
    # A token's name cannot hold "{", "}" or ".", nor start with "$":
    # Huemix writes look-alikes for them.
    def token_name(name):
        name = name.replace("{", "(").replace("}", ")").replace(".", "\u00b7")
        return "\uff04" + name[1:] if name.startswith("$") else name
    expected = [(color, token_name(name)) for color, name in written_names()]
    got = []
    for token in tokens:
        value = token["value"]
        from_components = hex_of(*(255 * x for x in value["components"]))
        if token["type"] != "color" or value["colorSpace"] != "srgb" or from_components != value["hex"]:
            failures.append(f"Style Dictionary's token {token['path']}: {token}")
        got.append((value["hex"], ".".join(token["path"])))
    compare("Style Dictionary's tokens", got, expected)
    compare("Huemix reading Style Dictionary's JSON",
            [(c["color"], c["name"]) for c in huemix_read(os.path.join(out, "written.tokens.json"))], expected)


# --- Chromium ---------------------------------------------------------------

PAGE = """<!DOCTYPE html><meta charset="utf-8"><style>%s</style><body><script>
const rule = document.styleSheets[0].cssRules[0];
const style = getComputedStyle(document.documentElement);
const seen = [];
for (let i = 0; i < rule.style.length; ++i) {
  const name = rule.style[i];
  seen.push([name, style.getPropertyValue(name).trim()]);
}
document.body.textContent = JSON.stringify({seen, css: rule.cssText});
</script>"""


def check_chromium():
    browser = shutil.which("chromium")
    if not browser:
        print("chromium is not installed")
        sys.exit(SKIP)
    css = open(write("css", os.path.join(WORK, "palette.css")), encoding="utf-8").read()
    page = os.path.join(WORK, "page.html")
    with open(page, "w", encoding="utf-8") as f:
        f.write(PAGE % css)
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + os.path.join(WORK, "profile")]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium will not start as root without it
    dom = run([browser, *flags, "--dump-dom", "file://" + page])
    body = re.search(r"<body>(.*)</body>", dom, re.S).group(1)
    import html
    out = json.loads(html.unescape(body))
    got = [(value.lower(), name[2:]) for name, value in out["seen"]]
    compare("Chromium's computed custom properties", got, written_names())
    wrote = os.path.join(WORK, "chromium-wrote.css")
    with open(wrote, "w", encoding="utf-8") as f:
        f.write(out["css"])
    compare("Huemix reading Chromium's serialized rule",
            [(c["color"], c["name"]) for c in huemix_read(wrote)], written_names())


# --- GIMP -------------------------------------------------------------------

GIMP_SCRIPT = """
(let* ((port (open-output-file "%(out)s"))
       (n (car (gimp-palette-get-info "Huemix test")))
       (copy (car (gimp-palette-new "GIMP wrote"))))
  (let loop ((i 0))
    (when (< i n)
      (let ((c (car (gimp-palette-entry-get-color "Huemix test" i)))
            (name (car (gimp-palette-entry-get-name "Huemix test" i))))
        (display (car c) port) (display " " port) (display (cadr c) port) (display " " port)
        (display (caddr c) port) (display "\\t" port) (display name port) (newline port)
        (gimp-palette-add-entry copy name c))
      (loop (+ i 1))))
  (close-output-port port))
"""


def check_gimp():
    gimp = shutil.which("gimp")
    if not gimp:
        print("gimp is not installed")
        sys.exit(SKIP)
    profile = os.path.join(WORK, "gimp")
    for folder in ("palettes", "brushes", "gradients", "patterns", "fonts", "dynamics", "tool-presets",
                   "mypaint-brushes"):
        os.makedirs(os.path.join(profile, folder))
    write("gpl", os.path.join(profile, "palettes", "huemix.gpl"))
    out = os.path.join(WORK, "gimp-saw.txt")
    env = dict(os.environ, GIMP2_DIRECTORY=profile)
    run([gimp, "-i", "-f", "-n", "-b", GIMP_SCRIPT % {"out": out}, "-b", "(gimp-quit 0)"], env=env)
    got = []
    with open(out, encoding="utf-8") as f:
        for line in f.read().splitlines():
            numbers, name = line.split("\t", 1)
            got.append((hex_of(*numbers.split()), name))
    # GIMP shows an entry without a name as "Untitled".
    expected = [(color, name or "Untitled") for color, name in kept_names()]
    compare("GIMP's palette entries", got, expected)
    saved = [p for p in os.listdir(os.path.join(profile, "palettes")) if p != "huemix.gpl"]
    if len(saved) != 1:
        failures.append(f"GIMP saved {saved}, not one palette")
        return
    compare("Huemix reading the palette GIMP saved",
            [(c["color"], c["name"]) for c in huemix_read(os.path.join(profile, "palettes", saved[0]))], expected)


# --- The formats no program here reads: written and read from their
# published descriptions, independently of Huemix's code ---------------------

def utf16(text, terminated=True):
    data = text.encode("utf-16-be")
    return data + (b"\0\0" if terminated else b"")


def ase_write(cells):
    blocks = b""
    for color, name in cells:
        r, g, b = (int(color[i:i + 2], 16) / 255 for i in (1, 3, 5))
        body = struct.pack(">H", len(name.encode("utf-16-be")) // 2 + 1) + utf16(name) + b"RGB "
        body += struct.pack(">fffH", r, g, b, 2)
        blocks += struct.pack(">HI", 1, len(body)) + body
    return b"ASEF" + struct.pack(">HHI", 1, 0, len(cells)) + blocks


def ase_read(data):
    assert data[:4] == b"ASEF"
    count = struct.unpack(">I", data[8:12])[0]
    pos, cells = 12, []
    for _ in range(count):
        kind, length = struct.unpack(">HI", data[pos:pos + 6])
        body = data[pos + 6:pos + 6 + length]
        pos += 6 + length
        if kind != 1:
            continue
        units = struct.unpack(">H", body[:2])[0]
        name = body[2:2 + 2 * units].decode("utf-16-be").rstrip("\0")
        at = 2 + 2 * units
        assert body[at:at + 4] == b"RGB "
        r, g, b = struct.unpack(">fff", body[at + 4:at + 16])
        cells.append((hex_of(r * 255, g * 255, b * 255), name))
    return cells


def aco_write(cells):
    v1 = struct.pack(">HH", 1, len(cells))
    v2 = struct.pack(">HH", 2, len(cells))
    for color, name in cells:
        words = [int(color[i:i + 2], 16) * 257 for i in (1, 3, 5)]
        entry = struct.pack(">HHHHH", 0, *words, 0)
        v1 += entry
        v2 += entry + struct.pack(">I", len(name.encode("utf-16-be")) // 2 + 1) + utf16(name)
    return v1 + v2


def aco_read(data):
    version, count = struct.unpack(">HH", data[:4])
    assert version == 1
    pos = 4 + 10 * count
    version, count = struct.unpack(">HH", data[pos:pos + 4])
    assert version == 2
    pos += 4
    cells = []
    for _ in range(count):
        space, r, g, b, _z, units = struct.unpack(">HHHHHI", data[pos:pos + 14])
        assert space == 0
        name = data[pos + 14:pos + 14 + 2 * units].decode("utf-16-be").rstrip("\0")
        pos += 14 + 2 * units
        cells.append((hex_of(r / 257, g / 257, b / 257), name))
    return cells


OFFICE = "http://openoffice.org/2004/office"
DRAW = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"


def soc_write(cells):
    ElementTree.register_namespace("ooo", OFFICE)
    ElementTree.register_namespace("draw", DRAW)
    root = ElementTree.Element(f"{{{OFFICE}}}color-table")
    for color, name in cells:
        ElementTree.SubElement(root, f"{{{DRAW}}}color", {f"{{{DRAW}}}name": name, f"{{{DRAW}}}color": color})
    return ElementTree.tostring(root, encoding="utf-8", xml_declaration=True)


def soc_read(data):
    root = ElementTree.fromstring(data)
    assert root.tag == f"{{{OFFICE}}}color-table"
    return [(e.get(f"{{{DRAW}}}color").lower(), e.get(f"{{{DRAW}}}name")) for e in root.iter(f"{{{DRAW}}}color")]


def kpl_write(cells):
    root = ElementTree.Element("ColorSet", {"version": "2.0", "name": "Python", "columns": "20", "rows": "2"})
    for i, (color, name) in enumerate(cells):
        entry = ElementTree.SubElement(root, "ColorSetEntry", {"name": name, "spot": "false", "bitdepth": "U8"})
        r, g, b = (str(int(color[j:j + 2], 16) / 255) for j in (1, 3, 5))
        ElementTree.SubElement(entry, "RGB", {"space": "sRGB-elle-V2-srgbtrc.icc", "r": r, "g": g, "b": b})
        ElementTree.SubElement(entry, "Position", {"row": str(i // 20), "column": str(i % 20)})
    path = os.path.join(WORK, "python.kpl")
    with zipfile.ZipFile(path, "w") as archive:
        archive.writestr(zipfile.ZipInfo("mimetype"), "krita/x-colorset", compress_type=zipfile.ZIP_STORED)
        archive.writestr("colorset.xml", ElementTree.tostring(root, encoding="utf-8"),
                         compress_type=zipfile.ZIP_DEFLATED)
        archive.writestr("profiles.xml", "<Profiles/>", compress_type=zipfile.ZIP_DEFLATED)
    return open(path, "rb").read()


def kpl_read(data):
    path = os.path.join(WORK, "read.kpl")
    with open(path, "wb") as f:
        f.write(data)
    with zipfile.ZipFile(path) as archive:
        assert archive.namelist()[0] == "mimetype" and archive.read("mimetype") == b"krita/x-colorset"
        root = ElementTree.fromstring(archive.read("colorset.xml"))
    cells = []
    for entry in root.iter("ColorSetEntry"):
        rgb = entry.find("RGB")
        cells.append((hex_of(*(float(rgb.get(c)) * 255 for c in "rgb")), entry.get("name")))
    return cells


def pal_write(cells):
    lines = ["JASC-PAL", "0100", str(len(cells))]
    lines += [" ".join(str(int(color[i:i + 2], 16)) for i in (1, 3, 5)) for color, _ in cells]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def pal_read(data):
    lines = data.decode("ascii").split("\r\n")
    assert lines[0] == "JASC-PAL" and lines[1] == "0100"
    return [(hex_of(*line.split()), "") for line in lines[3:3 + int(lines[2])]]


def check_independent():
    formats = [("ase", ase_write, ase_read, kept_names()), ("aco", aco_write, aco_read, kept_names()),
               ("soc", soc_write, soc_read, written_names()), ("kpl", kpl_write, kpl_read, kept_names()),
               ("pal", pal_write, pal_read, [(color, "") for color, _ in kept_names()])]
    for extension, writer, reader, expected in formats:
        # Huemix's file, read here.
        ours = write(extension, os.path.join(WORK, "huemix." + extension))
        with open(ours, "rb") as f:
            compare(f"{extension} written by Huemix, read here", reader(f.read()), expected)
        # A file written here, read by Huemix.
        theirs = os.path.join(WORK, "python." + extension)
        with open(theirs, "wb") as f:
            f.write(writer(expected))
        compare(f"{extension} written here, read by Huemix",
                [(c["color"], c["name"]) for c in huemix_read(theirs)], expected)


CHECKS = {"gimp": check_gimp, "sass": check_sass, "tailwind": check_tailwind,
          "style-dictionary": check_style_dictionary, "chromium": check_chromium,
          "independent": check_independent}
try:
    CHECKS[CHECK]()
finally:
    shutil.rmtree(WORK, ignore_errors=True)
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
