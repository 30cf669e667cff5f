<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Buntheit</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>OKLCH-Helligkeit</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>OKLCH-Buntheit</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>OKLCH-Farbton</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>HSL-Farbton</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>HSL-Sättigung</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>HSL-Helligkeit</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, Wert</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Huemix</source>
        <translation>Über Huemix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Huemix version%1</source>
        <translation>Huemix Version %1</translation>
    </message>
    <message>
        <source>(C) 2026 the Huemix authors</source>
        <translation>(C) 2026 die Huemix-Autoren</translation>
    </message>
    <message>
        <source>Web : -</source>
        <translation>Web: -</translation>
    </message>
    <message>
        <source>mail : -</source>
        <translation>E-Mail: -</translation>
    </message>
</context>
<context>
    <name>CCellNameDlg</name>
    <message>
        <source>Name this cell</source>
        <translation>Feld benennen</translation>
    </message>
    <message>
        <source>Name of cell %1 (empty for none):</source>
        <translation>Name von Feld %1 (leer für keinen):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>CDetailsDlg</name>
    <message>
        <source>Colour details</source>
        <translation>Farbdetails</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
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
        <translation>Über Readpane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Readpane Version1.00</source>
        <translation>Readpane Version 1.00</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
</context>
<context>
    <name>CImagePaletteDlg</name>
    <message>
        <source>Colours from an image</source>
        <translation>Farben aus einem Bild</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>&amp;All 40 cells</source>
        <translation>&amp;Alle 40 Zellen</translation>
    </message>
    <message>
        <source>The &amp;row&apos;s 20 cells</source>
        <translation>Die 20 Zellen der &amp;Reihe</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>By &amp;lightness, darkest first</source>
        <translation>Nach &amp;Helligkeit, dunkelste zuerst</translation>
    </message>
    <message>
        <source>By &amp;share of the pixels, largest first</source>
        <translation>Nach Anteil der &amp;Pixel, größter zuerst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CMixerDlg</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ文字列</source>
        <translation>Kopiervorlagen</translation>
    </message>
    <message>
        <source>CopyStr &gt;</source>
        <translation>Vorlagen &gt;</translation>
    </message>
    <message>
        <source>&lt; CopyStr</source>
        <translation>&lt; Vorlagen</translation>
    </message>
    <message>
        <source>Picking a colour from the screen is not available on this desktop.</source>
        <translation>Auf diesem Desktop lässt sich keine Farbe vom Bildschirm aufnehmen.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
    <message>
        <source>No colour in the clipboard text: &quot;%1&quot;</source>
        <translation>Keine Farbe im Text der Zwischenablage: „%1“</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Keine Farbe: „%1“</translation>
    </message>
    <message>
        <source>Timer Error.</source>
        <translation>Fehler beim Zeitgeber.</translation>
    </message>
    <message>
        <source>Palette File(*.pa)</source>
        <translation>Palettendatei (*.pa)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>ファイルが開けません.</source>
        <translation>Die Datei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>ファイルに書き込めません.</source>
        <translation>In die Datei lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>パレットデータのフォーマットエラーです.
パレットの読み込みを中止します.</source>
        <translation>Die Palettendaten haben einen Formatfehler.
Die Palette wird nicht geladen.</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Vorlage %1</translation>
    </message>
    <message>
        <source>Use template %1</source>
        <translation>Vorlage %1 verwenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>The dropped text is too large to be a colour.</source>
        <translation>Der abgelegte Text ist zu groß, um eine Farbe zu sein.</translation>
    </message>
    <message>
        <source>Template %2 reads the clipboard text in more than one way: &quot;%1&quot;</source>
        <translation>Vorlage %2 liest den Text der Zwischenablage auf mehr als eine Weise: „%1“</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>Template %2 reads this in more than one way: &quot;%1&quot;</source>
        <translation>Vorlage %2 liest dies auf mehr als eine Weise: „%1“</translation>
    </message>
    <message>
        <source>Colour details</source>
        <translation>Farbdetails</translation>
    </message>
    <message>
        <source>A template holds at most %1 characters: the text was cut there.</source>
        <translation>Eine Vorlage fasst höchstens %1 Zeichen: Der Text wurde dort abgeschnitten.</translation>
    </message>
    <message>
        <source>Save palette…</source>
        <translation>Palette speichern…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Palette laden…</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>Ablegen rückgängig machen</translation>
    </message>
    <message>
        <source>Redo store</source>
        <translation>Ablegen wiederholen</translation>
    </message>
    <message>
        <source>Undo load</source>
        <translation>Laden rückgängig machen</translation>
    </message>
    <message>
        <source>Redo load</source>
        <translation>Laden wiederholen</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>Redo rename</source>
        <translation>Umbenennen wiederholen</translation>
    </message>
    <message>
        <source>Undo fill</source>
        <translation>Füllen rückgängig machen</translation>
    </message>
    <message>
        <source>Redo fill</source>
        <translation>Füllen wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Name this cell…</source>
        <translation>Feld benennen…</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</source>
        <translation>Paletten (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Adobe-Swatch-Exchange-Datei (*.ase)</translation>
    </message>
    <message>
        <source>Adobe Color Swatch (*.aco)</source>
        <translation>Adobe-Farbfelder (*.aco)</translation>
    </message>
    <message>
        <source>LibreOffice palette (*.soc)</source>
        <translation>LibreOffice-Palette (*.soc)</translation>
    </message>
    <message>
        <source>Krita palette (*.kpl)</source>
        <translation>Krita-Palette (*.kpl)</translation>
    </message>
    <message>
        <source>JASC palette (*.pal)</source>
        <translation>JASC-Palette (*.pal)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>SCSS-Variablen (*.scss)</translation>
    </message>
    <message>
        <source>Tailwind theme (*.css)</source>
        <translation>Tailwind-Theme (*.css)</translation>
    </message>
    <message>
        <source>Design tokens (*.json *.tokens)</source>
        <translation>Design-Tokens (*.json *.tokens)</translation>
    </message>
    <message>
        <source>Colour codes (*.txt)</source>
        <translation>Farbcodes (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>The palette has forty cells: %n of the file&apos;s colours were left out.</source>
        <translation>
            <numerusform>Die Palette hat vierzig Felder: %n Farbe der Datei wurde ausgelassen.</numerusform>
            <numerusform>Die Palette hat vierzig Felder: %n Farben der Datei wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Current colour %1, %2</source>
        <translation>Aktuelle Farbe %1, %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>Templates shown</source>
        <translation>Vorlagen eingeblendet</translation>
    </message>
    <message>
        <source>Templates hidden</source>
        <translation>Vorlagen ausgeblendet</translation>
    </message>
    <message>
        <source>&amp;Shades and tints</source>
        <translation>&amp;Schattierungen und Aufhellungen</translation>
    </message>
    <message>
        <source>&amp;Complementary, with shades</source>
        <translation>&amp;Komplementär, mit Abstufungen</translation>
    </message>
    <message>
        <source>&amp;Analogous, with shades</source>
        <translation>&amp;Analog, mit Abstufungen</translation>
    </message>
    <message>
        <source>&amp;Triadic, with shades</source>
        <translation>&amp;Triade, mit Abstufungen</translation>
    </message>
    <message>
        <source>S&amp;plit-complementary, with shades</source>
        <translation>Gete&amp;ilt komplementär, mit Abstufungen</translation>
    </message>
    <message>
        <source>T&amp;etradic, with shades</source>
        <translation>T&amp;etrade, mit Abstufungen</translation>
    </message>
    <message>
        <source>&amp;Gradient from the first to the last cell, OKLab</source>
        <translation>&amp;Verlauf von der ersten zur letzten Zelle, OKLab</translation>
    </message>
    <message>
        <source>Gradient in OKLC&amp;H, shorter hue</source>
        <translation>Verlauf in OKLC&amp;H, kürzerer Farbton</translation>
    </message>
    <message>
        <source>Gradient in &amp;linear sRGB</source>
        <translation>Verlauf in &amp;linearem sRGB</translation>
    </message>
    <message>
        <source>&amp;Distinct colours in this row</source>
        <translation>&amp;Unterscheidbare Farben in dieser Reihe</translation>
    </message>
    <message>
        <source>Distinct colours in the &amp;whole palette</source>
        <translation>Unterscheidbare Farben in der &amp;ganzen Palette</translation>
    </message>
    <message>
        <source>&amp;Fill this row</source>
        <translation>Diese Reihe &amp;füllen</translation>
    </message>
    <message>
        <source>Distinct colours keep the &amp;named cells</source>
        <translation>Unterscheidbare Farben lassen &amp;benannte Zellen stehen</translation>
    </message>
    <message>
        <source>Distinct colours safe for colour-&amp;blind viewers</source>
        <translation>Unterscheidbare Farben auch für &amp;Farbenblinde</translation>
    </message>
    <message>
        <source>Colours from an &amp;image…</source>
        <translation>Farben aus einem &amp;Bild…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>&amp;Reference colours…</source>
        <translation>&amp;Referenzfarben…</translation>
    </message>
    <message>
        <source>Reference colours (palettes, CSS, SCSS, Tailwind, design tokens)</source>
        <translation>Referenzfarben (Paletten, CSS, SCSS, Tailwind, Design-Tokens)</translation>
    </message>
    <message>
        <source>Undo fix</source>
        <translation>Korrektur rückgängig machen</translation>
    </message>
    <message>
        <source>Redo fix</source>
        <translation>Korrektur wiederholen</translation>
    </message>
</context>
<context>
    <name>COptionDlg</name>
    <message>
        <source>Huemix ｵﾌﾟｼｮﾝ</source>
        <translation>Huemix-Optionen</translation>
    </message>
    <message>
        <source>起動時に前回の色を復帰</source>
        <translation>Letzte Farben laden</translation>
    </message>
    <message>
        <source>色コードを大文字で表示</source>
        <translation>Code groß schreiben</translation>
    </message>
    <message>
        <source>ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :</source>
        <translation>Seitenschritt (1–255):</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで</source>
        <translation>Palette per Doppelklick</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転</source>
        <translation>Palette: Maustasten tauschen</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰</source>
        <translation>Beim Laden auch Farbe setzen</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示</source>
        <translation>Vorlage in der Titelleiste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可</source>
        <translation>Fenster an jeder Stelle verschieben</translation>
    </message>
    <message>
        <source>Reference colours</source>
        <translation>Referenzfarben</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ClipboardWrite</name>
    <message>
        <source>Can&apos;t open clipboard</source>
        <translation>Die Zwischenablage lässt sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks).</source>
        <translation>Zu viele Argumente: höchstens eine FARBE und eine DATEI (eine Farbe mit Leerzeichen in Anführungszeichen setzen).</translation>
    </message>
    <message>
        <source>No colour in &quot;%1&quot;.</source>
        <translation>Keine Farbe in „%1“.</translation>
    </message>
    <message>
        <source>--help and --version cannot be the value of a Qt option.</source>
        <translation>--help und --version können nicht der Wert einer Qt-Option sein.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (a COLOUR or FILE that starts with &apos;-&apos; goes after &apos;--&apos;).</source>
        <translation>Unbekannte Option &apos;%1&apos; (eine FARBE oder DATEI, die mit &apos;-&apos; beginnt, steht nach &apos;--&apos;).</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; needs a value.</source>
        <translation>Option &apos;%1&apos; braucht einen Wert.</translation>
    </message>
    <message>
        <source>No such file, and not a colour: &quot;%1&quot;.</source>
        <translation>Keine solche Datei und keine Farbe: „%1“.</translation>
    </message>
    <message>
        <source> Try &apos;%1 --help&apos;.</source>
        <translation> Siehe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>cannot open a display (%1).</source>
        <translation>keine Anzeige zu öffnen (%1).</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos;</source>
        <translation>die Plattform &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos;</source>
        <translation>die Anzeige &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>die Wayland-Anzeige &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tried %1</source>
        <translation>versucht: %1</translation>
    </message>
    <message>
        <source>Template %2 reads &quot;%1&quot; in more than one way.</source>
        <translation>Vorlage %2 liest „%1“ auf mehr als eine Weise.</translation>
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
        <translation>Aufruf: %1 [OPTION]... [--] [FARBE] [DATEI]
  oder:  %1 --pick [--template N | --format VORLAGE] [--no-copy]
Mischt eine RGB-Farbe in einem eigenen Fenster und kopiert sie als Text.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.
  --             Ende der Optionen: eine FARBE oder DATEI, die mit &apos;-&apos; beginnt,
                 steht danach.
  --pick         Eine Farbe vom Bildschirm aufnehmen, ohne das Fenster: den
                 Text der gewählten Vorlage ausgeben und kopieren, die Farbe
                 in den Verlauf.
  --template N   Mit --pick: stattdessen Vorlage N (1-5) verwenden.
  --format VORLAGE
                 Mit --pick: stattdessen diese Vorlage verwenden.
  --no-copy      Mit --pick: die Zwischenablage nicht anfassen.
Qts eigene Optionen wie -platform NAME, -display NAME oder -style NAME
werden an Qt weitergegeben.

Argumente:
  FARBE          Mit dieser Farbe starten: #3399ff, rgb(51,153,255), red oder
                 jeder Text, den eine der Vorlagen erzeugt.
  DATEI          Diese Palettendatei laden, wie es „Import“ tut.
Ein einzelnes Argument ist die DATEI, wenn es eine Datei dieses Namens gibt,
sonst die FARBE.

Rückgabewert:
  0  das Fenster wurde geschlossen, eine Farbe aufgenommen, oder die Hilfe oder
     die Version wurde gezeigt;
  1  es ließ sich keine Anzeige öffnen, oder die Aufnahme wurde abgebrochen oder
     ist nicht möglich;
  2  die Befehlszeile ist nicht lesbar: eine Zeile auf der Standardfehlerausgabe
     sagt, warum.

Hilfe und Version brauchen keine Anzeige; das Fenster und --pick brauchen eine.
Das ganze Handbuch: man huemix
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes with &apos;--pick&apos;.</source>
        <translation>&apos;%1&apos; gehört zu &apos;--pick&apos;.</translation>
    </message>
    <message>
        <source>&apos;--pick&apos; takes no COLOUR or FILE.</source>
        <translation>&apos;--pick&apos; nimmt weder FARBE noch DATEI.</translation>
    </message>
    <message>
        <source>&apos;--template&apos; and &apos;--format&apos; exclude each other.</source>
        <translation>&apos;--template&apos; und &apos;--format&apos; schließen einander aus.</translation>
    </message>
    <message>
        <source>&apos;--template&apos; takes a number from 1 to 5, not &quot;%1&quot;.</source>
        <translation>&apos;--template&apos; nimmt eine Zahl von 1 bis 5, nicht „%1“.</translation>
    </message>
    <message>
        <source>--edit takes the colour: no COLOUR or FILE beside it.</source>
        <translation>--edit nimmt die Farbe: keine FARBE und keine DATEI daneben.</translation>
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
Eine Farbe für ein anderes Programm bearbeiten:
  --edit TEXT    Mit der Farbe von TEXT starten, in jeder Form einer FARBE.
                 Exit oder Eingabe gibt die Farbe in der Schreibweise von TEXT
                 aus und endet mit 0; Escape oder das Schließen des Fensters
                 gibt nichts aus und endet mit 1. Die Einstellungen bleiben,
                 wie sie waren, bis auf den Verlauf.
</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Background from the palette</source>
        <translation>Hintergrund aus der Palette</translation>
    </message>
    <message>
        <source>WCAG 2 contrast ratio:</source>
        <translation>WCAG-2-Kontrastverhältnis:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA:</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>APCA-Helligkeitskontrast</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sample text at %1 px</source>
        <translation>Beispieltext in %1 px</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Use %1 (%2)</source>
        <translation>%1 verwenden (%2)</translation>
    </message>
    <message>
        <source>No lightness passes</source>
        <translation>Keine Helligkeit besteht</translation>
    </message>
    <message>
        <source>Passes as it is</source>
        <translation>Besteht bereits</translation>
    </message>
    <message>
        <source>AA normal text</source>
        <translation>AA normaler Text</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA großer Text</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA normaler Text</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA großer Text</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>No colours yet</source>
        <translation>Noch keine Farben</translation>
    </message>
</context>
<context>
    <name>ImagePalette</name>
    <message>
        <source>This file is no image that can be read.</source>
        <translation>Diese Datei ist kein lesbares Bild.</translation>
    </message>
    <message>
        <source>The image has %1 megapixels; at most %2 megapixels are read.</source>
        <translation>Das Bild hat %1 Megapixel; gelesen werden höchstens %2 Megapixel.</translation>
    </message>
    <message>
        <source>The image file is cut short.</source>
        <translation>Die Bilddatei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>Das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 is too large to be an image to read.</source>
        <translation>%1 ist zu groß, um als Bild gelesen zu werden.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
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
        <translation>abgedunkelt %1 %</translation>
    </message>
    <message>
        <source>base %1 %</source>
        <translation>Basis %1 %</translation>
    </message>
    <message>
        <source>tint %1 %</source>
        <translation>aufgehellt %1 %</translation>
    </message>
    <message>
        <source>complement %1</source>
        <translation>Komplementär %1</translation>
    </message>
    <message>
        <source>analogous %1</source>
        <translation>analog %1</translation>
    </message>
    <message>
        <source>triad %1</source>
        <translation>Triade %1</translation>
    </message>
    <message>
        <source>split complement %1</source>
        <translation>geteilt komplementär %1</translation>
    </message>
    <message>
        <source>tetrad %1</source>
        <translation>Tetrade %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>mix %1 %</source>
        <translation>Mischung %1 %</translation>
    </message>
    <message>
        <source>distinct %1</source>
        <translation>unterscheidbar %1</translation>
    </message>
    <message>
        <source>image %1 %</source>
        <translation>Bild %1 %</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Nearest CSS colour name</source>
        <translation>Nächster CSS-Farbname</translation>
    </message>
    <message>
        <source>Nearest traditional Japanese colour name</source>
        <translation>Nächster traditioneller japanischer Farbname</translation>
    </message>
    <message>
        <source>Name in the palette</source>
        <translation>Name in der Palette</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Cell %1, %2</source>
        <translation>Feld %1, %2</translation>
    </message>
    <message>
        <source>Cell %1, %2, %3</source>
        <translation>Feld %1, %2, %3</translation>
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
        <translation>AA großer Text</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3, %4</source>
        <translation>Feld %1 auf Feld %2, %3, %4</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3</source>
        <translation>Feld %1 auf Feld %2, %3</translation>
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
        <translation>APCA-Lc zeigen</translation>
    </message>
    <message>
        <source>Contrast of each cell as text on each cell</source>
        <translation>Kontrast jedes Felds als Text auf jedem Feld</translation>
    </message>
    <message>
        <source>Pairs hard to tell apart</source>
        <translation>Schwer unterscheidbare Paare</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>No pair under ΔE %1 for any colour vision</source>
        <translation>Kein Paar unter ΔE %1 für irgendein Farbsehen</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart</source>
        <translation>%1: Felder %2 und %3, ΔE %4; Feld %5 als %6 trennt sie</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4</source>
        <translation>%1: Felder %2 und %3, ΔE %4</translation>
    </message>
    <message>
        <source>Lighten cell %1 to %2</source>
        <translation>Feld %1 zu %2 aufhellen</translation>
    </message>
    <message>
        <source>Darken cell %1 to %2</source>
        <translation>Feld %1 zu %2 abdunkeln</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Der Ordner wurde nicht gefunden.
Bitte prüfen Sie, ob der Ordnername stimmt.</translation>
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
        <translation>%1 enthält keine lesbare Farbe.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick a colour</source>
        <translation>Farbe aufnehmen</translation>
    </message>
</context>
<context>
    <name>VisionPanel</name>
    <message>
        <source>Colour vision</source>
        <translation>Farbensehen</translation>
    </message>
    <message>
        <source>Current colour seen as %1</source>
        <translation>Aktuelle Farbe, gesehen als %1</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
</context>
</TS>
