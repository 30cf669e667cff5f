<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AdjustPage</name>
    <message>
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Lightness</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>OKLCH lightness</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>OKLCH chroma</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>OKLCH hue</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>HSL lightness</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1 value</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Huemix</source>
        <translation>About Huemix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Huemix version%1</source>
        <translation>Huemix version %1</translation>
    </message>
    <message>
        <source>(C) 2026 the Huemix authors</source>
        <translation>(C) 2026 the Huemix authors</translation>
    </message>
    <message>
        <source>Web : -</source>
        <translation>Web: -</translation>
    </message>
    <message>
        <source>mail : -</source>
        <translation>Mail: -</translation>
    </message>
</context>
<context>
    <name>CCellNameDlg</name>
    <message>
        <source>Name this cell</source>
        <translation>Name this cell</translation>
    </message>
    <message>
        <source>Name of cell %1 (empty for none):</source>
        <translation>Name of cell %1 (empty for none):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Please enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CDetailsDlg</name>
    <message>
        <source>Colour details</source>
        <translation>Colour details</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
</context>
<context>
    <name>CHelpAboutDlg</name>
    <message>
        <source>About Readpane</source>
        <translation>About Readpane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Readpane Version1.00</source>
        <translation>Readpane version 1.00</translation>
    </message>
    <message>
        <source>(C) 2026 Huemix</source>
        <translation>(C) 2026 Huemix</translation>
    </message>
</context>
<context>
    <name>CHelpTextDlg</name>
    <message>
        <source>Readpane</source>
        <translation>Readpane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>CImagePaletteDlg</name>
    <message>
        <source>Colours from an image</source>
        <translation>Colours from an image</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>&amp;All 40 cells</source>
        <translation>&amp;All 40 cells</translation>
    </message>
    <message>
        <source>The &amp;row&apos;s 20 cells</source>
        <translation>The &amp;row&apos;s 20 cells</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>By &amp;lightness, darkest first</source>
        <translation>By &amp;lightness, darkest first</translation>
    </message>
    <message>
        <source>By &amp;share of the pixels, largest first</source>
        <translation>By &amp;share of the pixels, largest first</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CMixerDlg</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ文字列</source>
        <translation>Copy templates</translation>
    </message>
    <message>
        <source>CopyStr &gt;</source>
        <translation>CopyStr &gt;</translation>
    </message>
    <message>
        <source>&lt; CopyStr</source>
        <translation>&lt; CopyStr</translation>
    </message>
    <message>
        <source>Picking a colour from the screen is not available on this desktop.</source>
        <translation>Picking a colour from the screen is not available on this desktop.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>The clipboard holds no text.</translation>
    </message>
    <message>
        <source>No colour in the clipboard text: &quot;%1&quot;</source>
        <translation>No colour in the clipboard text: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Pick from screen</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Paste colour</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Not a colour: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Timer Error.</source>
        <translation>Timer error.</translation>
    </message>
    <message>
        <source>Palette File(*.pa)</source>
        <translation>Palette file (*.pa)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP palette (*.gpl)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>ファイルが開けません.</source>
        <translation>Cannot open the file.</translation>
    </message>
    <message>
        <source>ファイルに書き込めません.</source>
        <translation>Cannot write to the file.</translation>
    </message>
    <message>
        <source>パレットデータのフォーマットエラーです.
パレットの読み込みを中止します.</source>
        <translation>The palette data has a format error.
The palette is not loaded.</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Colour code</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Template %1</translation>
    </message>
    <message>
        <source>Use template %1</source>
        <translation>Use template %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>The dropped text is too large to be a colour.</source>
        <translation>The dropped text is too large to be a colour.</translation>
    </message>
    <message>
        <source>Template %2 reads the clipboard text in more than one way: &quot;%1&quot;</source>
        <translation>Template %2 reads the clipboard text in more than one way: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copy as</translation>
    </message>
    <message>
        <source>Template %2 reads this in more than one way: &quot;%1&quot;</source>
        <translation>Template %2 reads this in more than one way: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Colour details</source>
        <translation>Colour details</translation>
    </message>
    <message>
        <source>A template holds at most %1 characters: the text was cut there.</source>
        <translation>A template holds at most %1 characters: the text was cut there.</translation>
    </message>
    <message>
        <source>Save palette…</source>
        <translation>Save palette…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Load palette…</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>Undo store</translation>
    </message>
    <message>
        <source>Redo store</source>
        <translation>Redo store</translation>
    </message>
    <message>
        <source>Undo load</source>
        <translation>Undo load</translation>
    </message>
    <message>
        <source>Redo load</source>
        <translation>Redo load</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>Undo rename</translation>
    </message>
    <message>
        <source>Redo rename</source>
        <translation>Redo rename</translation>
    </message>
    <message>
        <source>Undo fill</source>
        <translation>Undo fill</translation>
    </message>
    <message>
        <source>Redo fill</source>
        <translation>Redo fill</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Name this cell…</source>
        <translation>Name this cell…</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</source>
        <translation>Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Adobe Swatch Exchange (*.ase)</translation>
    </message>
    <message>
        <source>Adobe Color Swatch (*.aco)</source>
        <translation>Adobe Color Swatch (*.aco)</translation>
    </message>
    <message>
        <source>LibreOffice palette (*.soc)</source>
        <translation>LibreOffice palette (*.soc)</translation>
    </message>
    <message>
        <source>Krita palette (*.kpl)</source>
        <translation>Krita palette (*.kpl)</translation>
    </message>
    <message>
        <source>JASC palette (*.pal)</source>
        <translation>JASC palette (*.pal)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS custom properties (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>SCSS variables (*.scss)</translation>
    </message>
    <message>
        <source>Tailwind theme (*.css)</source>
        <translation>Tailwind theme (*.css)</translation>
    </message>
    <message>
        <source>Design tokens (*.json *.tokens)</source>
        <translation>Design tokens (*.json *.tokens)</translation>
    </message>
    <message>
        <source>Colour codes (*.txt)</source>
        <translation>Colour codes (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>The palette has forty cells: %n of the file&apos;s colours were left out.</source>
        <translation>
            <numerusform>The palette has forty cells: %n of the file&apos;s colour was left out.</numerusform>
            <numerusform>The palette has forty cells: %n of the file&apos;s colours were left out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Current colour %1, %2</source>
        <translation>Current colour %1, %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>Copied %1</translation>
    </message>
    <message>
        <source>Templates shown</source>
        <translation>Templates shown</translation>
    </message>
    <message>
        <source>Templates hidden</source>
        <translation>Templates hidden</translation>
    </message>
    <message>
        <source>&amp;Shades and tints</source>
        <translation>&amp;Shades and tints</translation>
    </message>
    <message>
        <source>&amp;Complementary, with shades</source>
        <translation>&amp;Complementary, with shades</translation>
    </message>
    <message>
        <source>&amp;Analogous, with shades</source>
        <translation>&amp;Analogous, with shades</translation>
    </message>
    <message>
        <source>&amp;Triadic, with shades</source>
        <translation>&amp;Triadic, with shades</translation>
    </message>
    <message>
        <source>S&amp;plit-complementary, with shades</source>
        <translation>S&amp;plit-complementary, with shades</translation>
    </message>
    <message>
        <source>T&amp;etradic, with shades</source>
        <translation>T&amp;etradic, with shades</translation>
    </message>
    <message>
        <source>&amp;Gradient from the first to the last cell, OKLab</source>
        <translation>&amp;Gradient from the first to the last cell, OKLab</translation>
    </message>
    <message>
        <source>Gradient in OKLC&amp;H, shorter hue</source>
        <translation>Gradient in OKLC&amp;H, shorter hue</translation>
    </message>
    <message>
        <source>Gradient in &amp;linear sRGB</source>
        <translation>Gradient in &amp;linear sRGB</translation>
    </message>
    <message>
        <source>&amp;Distinct colours in this row</source>
        <translation>&amp;Distinct colours in this row</translation>
    </message>
    <message>
        <source>Distinct colours in the &amp;whole palette</source>
        <translation>Distinct colours in the &amp;whole palette</translation>
    </message>
    <message>
        <source>&amp;Fill this row</source>
        <translation>&amp;Fill this row</translation>
    </message>
    <message>
        <source>Distinct colours keep the &amp;named cells</source>
        <translation>Distinct colours keep the &amp;named cells</translation>
    </message>
    <message>
        <source>Distinct colours safe for colour-&amp;blind viewers</source>
        <translation>Distinct colours safe for colour-&amp;blind viewers</translation>
    </message>
    <message>
        <source>Colours from an &amp;image…</source>
        <translation>Colours from an &amp;image…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>&amp;Reference colours…</source>
        <translation>&amp;Reference colours…</translation>
    </message>
    <message>
        <source>Reference colours (palettes, CSS, SCSS, Tailwind, design tokens)</source>
        <translation>Reference colours (palettes, CSS, SCSS, Tailwind, design tokens)</translation>
    </message>
    <message>
        <source>Undo fix</source>
        <translation>Undo fix</translation>
    </message>
    <message>
        <source>Redo fix</source>
        <translation>Redo fix</translation>
    </message>
</context>
<context>
    <name>COptionDlg</name>
    <message>
        <source>Huemix ｵﾌﾟｼｮﾝ</source>
        <translation>Huemix Options</translation>
    </message>
    <message>
        <source>起動時に前回の色を復帰</source>
        <translation>Restore colours at start</translation>
    </message>
    <message>
        <source>色コードを大文字で表示</source>
        <translation>Show code in capitals</translation>
    </message>
    <message>
        <source>ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :</source>
        <translation>Slider page size (1–255):</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>General</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで</source>
        <translation>Double-click palette cells</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転</source>
        <translation>Swap palette mouse buttons</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰</source>
        <translation>Loading also restores the colour</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示</source>
        <translation>Show template in title bar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可</source>
        <translation>Move window by dragging anywhere</translation>
    </message>
    <message>
        <source>Reference colours</source>
        <translation>Reference colours</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>ClipboardWrite</name>
    <message>
        <source>Can&apos;t open clipboard</source>
        <translation>Cannot open the clipboard.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks).</source>
        <translation>Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks).</translation>
    </message>
    <message>
        <source>No colour in &quot;%1&quot;.</source>
        <translation>No colour in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--help and --version cannot be the value of a Qt option.</source>
        <translation>--help and --version cannot be the value of a Qt option.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (a COLOUR or FILE that starts with &apos;-&apos; goes after &apos;--&apos;).</source>
        <translation>Unknown option &apos;%1&apos; (a COLOUR or FILE that starts with &apos;-&apos; goes after &apos;--&apos;).</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; needs a value.</source>
        <translation>Option &apos;%1&apos; needs a value.</translation>
    </message>
    <message>
        <source>No such file, and not a colour: &quot;%1&quot;.</source>
        <translation>No such file, and not a colour: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source> Try &apos;%1 --help&apos;.</source>
        <translation> Try &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>cannot open a display (%1).</source>
        <translation>cannot open a display (%1).</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY and WAYLAND_DISPLAY are not set</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos;</source>
        <translation>the platform &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos;</source>
        <translation>the display &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>the Wayland display &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tried %1</source>
        <translation>tried %1</translation>
    </message>
    <message>
        <source>Template %2 reads &quot;%1&quot; in more than one way.</source>
        <translation>Template %2 reads &quot;%1&quot; in more than one way.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [--] [COLOUR] [FILE]
  or:  %1 --pick [--template N | --format TEMPLATE] [--no-copy]
Mix an RGB colour and copy it as text, in a window of its own.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  --             End the options: a COLOUR or FILE that starts with &apos;-&apos;
                 comes after it.
  --pick         Pick a colour from the screen, without the window: print the
                 selected template&apos;s text, copy it, add it to the history.
  --template N   With --pick: use template N (1-5) instead.
  --format TEMPLATE
                 With --pick: use this template instead.
  --no-copy      With --pick: leave the clipboard alone.
Qt&apos;s own options, such as -platform NAME, -display NAME or -style NAME,
are passed on to Qt.

Arguments:
  COLOUR         Start with this colour: #3399ff, rgb(51,153,255), red, or
                 any text one of the templates makes.
  FILE           Load this palette file, as Load does.
A single argument is the FILE when a file of that name exists, else the COLOUR.

Exit status:
  0  the window was closed, a colour was picked, or the help or version shown;
  1  no display could be opened, or the pick was cancelled or is not possible;
  2  the command line cannot be read: one line on standard error says why.

The help and the version need no display; the window and --pick need one.
The whole manual: man huemix
</source>
        <translation>Usage: %1 [OPTION]... [--] [COLOUR] [FILE]
  or:  %1 --pick [--template N | --format TEMPLATE] [--no-copy]
Mix an RGB colour and copy it as text, in a window of its own.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  --             End the options: a COLOUR or FILE that starts with &apos;-&apos;
                 comes after it.
  --pick         Pick a colour from the screen, without the window: print the
                 selected template&apos;s text, copy it, add it to the history.
  --template N   With --pick: use template N (1-5) instead.
  --format TEMPLATE
                 With --pick: use this template instead.
  --no-copy      With --pick: leave the clipboard alone.
Qt&apos;s own options, such as -platform NAME, -display NAME or -style NAME,
are passed on to Qt.

Arguments:
  COLOUR         Start with this colour: #3399ff, rgb(51,153,255), red, or
                 any text one of the templates makes.
  FILE           Load this palette file, as Load does.
A single argument is the FILE when a file of that name exists, else the COLOUR.

Exit status:
  0  the window was closed, a colour was picked, or the help or version shown;
  1  no display could be opened, or the pick was cancelled or is not possible;
  2  the command line cannot be read: one line on standard error says why.

The help and the version need no display; the window and --pick need one.
The whole manual: man huemix
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes with &apos;--pick&apos;.</source>
        <translation>&apos;%1&apos; goes with &apos;--pick&apos;.</translation>
    </message>
    <message>
        <source>&apos;--pick&apos; takes no COLOUR or FILE.</source>
        <translation>&apos;--pick&apos; takes no COLOUR or FILE.</translation>
    </message>
    <message>
        <source>&apos;--template&apos; and &apos;--format&apos; exclude each other.</source>
        <translation>&apos;--template&apos; and &apos;--format&apos; exclude each other.</translation>
    </message>
    <message>
        <source>&apos;--template&apos; takes a number from 1 to 5, not &quot;%1&quot;.</source>
        <translation>&apos;--template&apos; takes a number from 1 to 5, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--edit takes the colour: no COLOUR or FILE beside it.</source>
        <translation>--edit takes the colour: no COLOUR or FILE beside it.</translation>
    </message>
    <message>
        <source>
Editing a colour for another program:
  --edit TEXT    Start with the colour of TEXT, any form COLOUR takes. Exit or
                 Enter prints the colour in TEXT&apos;s own notation and exits 0;
                 Escape or closing the window prints nothing and exits 1.
                 The settings stay as they were, except the history.
</source>
        <translation>
Editing a colour for another program:
  --edit TEXT    Start with the colour of TEXT, any form COLOUR takes. Exit or
                 Enter prints the colour in TEXT&apos;s own notation and exits 0;
                 Escape or closing the window prints nothing and exits 1.
                 The settings stay as they were, except the history.
</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Background from the palette</source>
        <translation>Background from the palette</translation>
    </message>
    <message>
        <source>WCAG 2 contrast ratio:</source>
        <translation>WCAG 2 contrast ratio:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA:</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>APCA lightness contrast</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>fail</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sample text at %1 px</source>
        <translation>Sample text at %1 px</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Use %1 (%2)</source>
        <translation>Use %1 (%2)</translation>
    </message>
    <message>
        <source>No lightness passes</source>
        <translation>No lightness passes</translation>
    </message>
    <message>
        <source>Passes as it is</source>
        <translation>Passes as it is</translation>
    </message>
    <message>
        <source>AA normal text</source>
        <translation>AA normal text</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA large text</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA normal text</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA large text</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>No colours yet</source>
        <translation>No colours yet</translation>
    </message>
</context>
<context>
    <name>ImagePalette</name>
    <message>
        <source>This file is no image that can be read.</source>
        <translation>This file is no image that can be read.</translation>
    </message>
    <message>
        <source>The image has %1 megapixels; at most %2 megapixels are read.</source>
        <translation>The image has %1 megapixels; at most %2 megapixels are read.</translation>
    </message>
    <message>
        <source>The image file is cut short.</source>
        <translation>The image file is cut short.</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>The image cannot be read: %1</translation>
    </message>
    <message>
        <source>%1 is too large to be an image to read.</source>
        <translation>%1 is too large to be an image to read.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>LoupeName</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>Making</name>
    <message>
        <source>shade %1 %</source>
        <translation>shade %1 %</translation>
    </message>
    <message>
        <source>base %1 %</source>
        <translation>base %1 %</translation>
    </message>
    <message>
        <source>tint %1 %</source>
        <translation>tint %1 %</translation>
    </message>
    <message>
        <source>complement %1</source>
        <translation>complement %1</translation>
    </message>
    <message>
        <source>analogous %1</source>
        <translation>analogous %1</translation>
    </message>
    <message>
        <source>triad %1</source>
        <translation>triad %1</translation>
    </message>
    <message>
        <source>split complement %1</source>
        <translation>split complement %1</translation>
    </message>
    <message>
        <source>tetrad %1</source>
        <translation>tetrad %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>mix %1 %</source>
        <translation>mix %1 %</translation>
    </message>
    <message>
        <source>distinct %1</source>
        <translation>distinct %1</translation>
    </message>
    <message>
        <source>image %1 %</source>
        <translation>image %1 %</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Nearest CSS colour name</source>
        <translation>Nearest CSS colour name</translation>
    </message>
    <message>
        <source>Nearest traditional Japanese colour name</source>
        <translation>Nearest traditional Japanese colour name</translation>
    </message>
    <message>
        <source>Name in the palette</source>
        <translation>Name in the palette</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Cell %1, %2</source>
        <translation>Cell %1, %2</translation>
    </message>
    <message>
        <source>Cell %1, %2, %3</source>
        <translation>Cell %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>PaletteContrast</name>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AA large</source>
        <translation>AA large</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3, %4</source>
        <translation>Cell %1 on cell %2, %3, %4</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3</source>
        <translation>Cell %1 on cell %2, %3</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Show APCA Lc</source>
        <translation>Show APCA Lc</translation>
    </message>
    <message>
        <source>Contrast of each cell as text on each cell</source>
        <translation>Contrast of each cell as text on each cell</translation>
    </message>
    <message>
        <source>Pairs hard to tell apart</source>
        <translation>Pairs hard to tell apart</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>No pair under ΔE %1 for any colour vision</source>
        <translation>No pair under ΔE %1 for any colour vision</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart</source>
        <translation>%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4</source>
        <translation>%1: cells %2 and %3, ΔE %4</translation>
    </message>
    <message>
        <source>Lighten cell %1 to %2</source>
        <translation>Lighten cell %1 to %2</translation>
    </message>
    <message>
        <source>Darken cell %1 to %2</source>
        <translation>Darken cell %1 to %2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directory not found.
Please verify the correct directory name was given.</translation>
    </message>
</context>
<context>
    <name>ReferenceColors</name>
    <message>
        <source>= %1</source>
        <translation>= %1</translation>
    </message>
    <message>
        <source>≈ %1, ΔE %2</source>
        <translation>≈ %1, ΔE %2</translation>
    </message>
    <message>
        <source>%1 holds no colour that can be read.</source>
        <translation>%1 holds no colour that can be read.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick a colour</source>
        <translation>Pick a colour</translation>
    </message>
</context>
<context>
    <name>VisionPanel</name>
    <message>
        <source>Colour vision</source>
        <translation>Colour vision</translation>
    </message>
    <message>
        <source>Current colour seen as %1</source>
        <translation>Current colour seen as %1</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsia</translation>
    </message>
</context>
</TS>
