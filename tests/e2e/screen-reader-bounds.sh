#!/usr/bin/env bash
# A screen reader's client that names offsets far past a field's text and
# values far past a trackbar's range: the text takes the insert at its end and
# ignores a delete beyond it, the trackbar goes to its end, the word at the
# end of a text is answered, and the program's peak memory (VmHWM) stays where
# it was, where Qt's own interfaces padded the text with spaces up to the
# offset (gigabytes), turned +inf into 0 and searched for that word for ever.
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi-lib.sh"
e2e_setup "$@"
atspi_setup

far=1000000000
# Some memory may be taken as the calls come (more in the sanitized build);
# a text 10^9 long takes 2 GB.
allowed_kb=65536

e2e_write_settings $'[Huemix]\nExWindow=1\nCopyFormat=#%r%g%b\n[Color]\nRGB=1193046\n'
QT_ACCESSIBILITY=1 e2e_start_app
win=$(e2e_wait_window '^Huemix$')
atspi_wait_tree

peak_kb() { awk '$1 == "VmHWM:" { print $2 }' "/proc/$E2E_APP_PID/status"; }

# Every field read once, so what reading takes is in the peak already.
for name in 'Template 1' 'Colour code' 'Red value' Red; do atspi_text "$name" >/dev/null; done
before=$(peak_kb)

atspi_call insert 'Template 1' "$far" x
e2e_expect_eq "template after an insert far past its end" '#%r%g%bx' "$(atspi_text 'Template 1')"
atspi_call delete 'Template 1' "$far" "$((far + 1))"
e2e_expect_eq "template after a delete far past its end" '#%r%g%bx' "$(atspi_text 'Template 1')"
atspi_call delete 'Template 1' 7 "$far"
e2e_expect_eq "template after a delete to far past its end" '#%r%g%b' "$(atspi_text 'Template 1')"
atspi_call insert 'Colour code' "$far" x
e2e_expect_eq "code after an insert far past its end" '#563412x' "$(atspi_text 'Colour code')"
atspi_call insert 'Red value' "$far" 0
e2e_expect_eq "red value after an insert far past its end" '860' "$(atspi_text 'Red value')"

# The word at the end of the text: Qt's own search for it never ended.
e2e_expect_eq "word at the end of the template" b \
    "$(timeout 10 "$ATSPI_PYTHON" "$ATSPI_READER" word-at huemix 'Template 1' 7)"

atspi_call set-value Red inf
e2e_expect_eq "red trackbar set to +inf" 255 "$(atspi_text Red)"
e2e_expect_eq "red value beside it" 255 "$(atspi_text 'Red value')"
atspi_call set-value Red nan
e2e_expect_eq "red trackbar after NaN" 255 "$(atspi_text Red)"
atspi_call set-value Red -inf
e2e_expect_eq "red trackbar set to -inf" 0 "$(atspi_text Red)"
e2e_expect_running

after=$(peak_kb)
e2e_log "peak memory (VmHWM): ${before} kB before the calls, ${after} kB after"
[ "$((after - before))" -le "$allowed_kb" ] \
    || e2e_fail "the calls took $((after - before)) kB at their peak, more than $allowed_kb kB"

e2e_click_control "$win" mixer IDOK
e2e_wait_exit 0

e2e_log "passed"
