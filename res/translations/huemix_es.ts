<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>Luminosidad OKLCH</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>Croma OKLCH</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>Tono OKLCH</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>Tono HSL</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>Saturación HSL</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>Luminosidad HSL</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, valor</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Huemix</source>
        <translation>Acerca de Huemix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Huemix version%1</source>
        <translation>Huemix versión %1</translation>
    </message>
    <message>
        <source>(C) 2026 the Huemix authors</source>
        <translation>(C) 2026 los autores de Huemix</translation>
    </message>
    <message>
        <source>Web : -</source>
        <translation>Web: -</translation>
    </message>
    <message>
        <source>mail : -</source>
        <translation>Correo: -</translation>
    </message>
</context>
<context>
    <name>CCellNameDlg</name>
    <message>
        <source>Name this cell</source>
        <translation>Nombrar la celda</translation>
    </message>
    <message>
        <source>Name of cell %1 (empty for none):</source>
        <translation>Nombre de la celda %1 (vacío para ninguno):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>CDetailsDlg</name>
    <message>
        <source>Colour details</source>
        <translation>Detalles del color</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
</context>
<context>
    <name>CHelpAboutDlg</name>
    <message>
        <source>About Readpane</source>
        <translation>Acerca de Readpane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Readpane Version1.00</source>
        <translation>Readpane versión 1.00</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ace&amp;rca de</translation>
    </message>
</context>
<context>
    <name>CImagePaletteDlg</name>
    <message>
        <source>Colours from an image</source>
        <translation>Colores de una imagen</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
    </message>
    <message>
        <source>&amp;All 40 cells</source>
        <translation>&amp;Todas las 40 celdas</translation>
    </message>
    <message>
        <source>The &amp;row&apos;s 20 cells</source>
        <translation>Las 20 celdas de la &amp;fila</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>By &amp;lightness, darkest first</source>
        <translation>Por &amp;luminosidad, la más oscura primero</translation>
    </message>
    <message>
        <source>By &amp;share of the pixels, largest first</source>
        <translation>Por &amp;proporción de píxeles, la mayor primero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CMixerDlg</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ文字列</source>
        <translation>Plantillas de copia</translation>
    </message>
    <message>
        <source>CopyStr &gt;</source>
        <translation>Plantillas &gt;</translation>
    </message>
    <message>
        <source>&lt; CopyStr</source>
        <translation>&lt; Plantillas</translation>
    </message>
    <message>
        <source>Picking a colour from the screen is not available on this desktop.</source>
        <translation>En este escritorio no se puede tomar un color de la pantalla.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>El portapapeles no contiene texto.</translation>
    </message>
    <message>
        <source>No colour in the clipboard text: &quot;%1&quot;</source>
        <translation>El texto del portapapeles no contiene ningún color: «%1»</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Pegar color</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>No es un color: «%1»</translation>
    </message>
    <message>
        <source>Timer Error.</source>
        <translation>Error del temporizador.</translation>
    </message>
    <message>
        <source>Palette File(*.pa)</source>
        <translation>Archivo de paleta (*.pa)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>ファイルが開けません.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>ファイルに書き込めません.</source>
        <translation>No se puede escribir en el archivo.</translation>
    </message>
    <message>
        <source>パレットデータのフォーマットエラーです.
パレットの読み込みを中止します.</source>
        <translation>Los datos de la paleta tienen un error de formato.
Se cancela la carga de la paleta.</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valor de rojo</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valor de verde</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valor de azul</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Código de color</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Plantilla %1</translation>
    </message>
    <message>
        <source>Use template %1</source>
        <translation>Usar la plantilla %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Almacenar</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>The dropped text is too large to be a colour.</source>
        <translation>El texto soltado es demasiado grande para ser un color.</translation>
    </message>
    <message>
        <source>Template %2 reads the clipboard text in more than one way: &quot;%1&quot;</source>
        <translation>La plantilla %2 lee el texto del portapapeles de más de una manera: «%1»</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Template %2 reads this in more than one way: &quot;%1&quot;</source>
        <translation>La plantilla %2 lee esto de más de una manera: «%1»</translation>
    </message>
    <message>
        <source>Colour details</source>
        <translation>Detalles del color</translation>
    </message>
    <message>
        <source>A template holds at most %1 characters: the text was cut there.</source>
        <translation>Una plantilla admite como máximo %1 caracteres: el texto se ha cortado ahí.</translation>
    </message>
    <message>
        <source>Save palette…</source>
        <translation>Guardar la paleta…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Abrir una paleta…</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>Deshacer almacenar</translation>
    </message>
    <message>
        <source>Redo store</source>
        <translation>Rehacer almacenar</translation>
    </message>
    <message>
        <source>Undo load</source>
        <translation>Deshacer abrir</translation>
    </message>
    <message>
        <source>Redo load</source>
        <translation>Rehacer abrir</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>Deshacer cambio de nombre</translation>
    </message>
    <message>
        <source>Redo rename</source>
        <translation>Rehacer cambio de nombre</translation>
    </message>
    <message>
        <source>Undo fill</source>
        <translation>Deshacer relleno</translation>
    </message>
    <message>
        <source>Redo fill</source>
        <translation>Rehacer relleno</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Name this cell…</source>
        <translation>Nombrar la celda…</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</source>
        <translation>Paletas (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Intercambio de muestras de Adobe (*.ase)</translation>
    </message>
    <message>
        <source>Adobe Color Swatch (*.aco)</source>
        <translation>Muestras de color de Adobe (*.aco)</translation>
    </message>
    <message>
        <source>LibreOffice palette (*.soc)</source>
        <translation>Paleta de LibreOffice (*.soc)</translation>
    </message>
    <message>
        <source>Krita palette (*.kpl)</source>
        <translation>Paleta de Krita (*.kpl)</translation>
    </message>
    <message>
        <source>JASC palette (*.pal)</source>
        <translation>Paleta JASC (*.pal)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propiedades personalizadas de CSS (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>Variables de SCSS (*.scss)</translation>
    </message>
    <message>
        <source>Tailwind theme (*.css)</source>
        <translation>Tema de Tailwind (*.css)</translation>
    </message>
    <message>
        <source>Design tokens (*.json *.tokens)</source>
        <translation>Tokens de diseño (*.json *.tokens)</translation>
    </message>
    <message>
        <source>Colour codes (*.txt)</source>
        <translation>Códigos de color (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>The palette has forty cells: %n of the file&apos;s colours were left out.</source>
        <translation>
            <numerusform>La paleta tiene cuarenta celdas: se ha omitido %n color del archivo.</numerusform>
            <numerusform>La paleta tiene cuarenta celdas: se han omitido %n colores del archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Current colour %1, %2</source>
        <translation>Color actual %1, %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copiado</translation>
    </message>
    <message>
        <source>Templates shown</source>
        <translation>Plantillas mostradas</translation>
    </message>
    <message>
        <source>Templates hidden</source>
        <translation>Plantillas ocultas</translation>
    </message>
    <message>
        <source>&amp;Shades and tints</source>
        <translation>&amp;Sombras y matices</translation>
    </message>
    <message>
        <source>&amp;Complementary, with shades</source>
        <translation>&amp;Complementaria, con sombras</translation>
    </message>
    <message>
        <source>&amp;Analogous, with shades</source>
        <translation>Anál&amp;oga, con sombras</translation>
    </message>
    <message>
        <source>&amp;Triadic, with shades</source>
        <translation>&amp;Triádica, con sombras</translation>
    </message>
    <message>
        <source>S&amp;plit-complementary, with shades</source>
        <translation>Complementaria &amp;dividida, con sombras</translation>
    </message>
    <message>
        <source>T&amp;etradic, with shades</source>
        <translation>T&amp;etrádica, con sombras</translation>
    </message>
    <message>
        <source>&amp;Gradient from the first to the last cell, OKLab</source>
        <translation>De&amp;gradado de la primera a la última celda, OKLab</translation>
    </message>
    <message>
        <source>Gradient in OKLC&amp;H, shorter hue</source>
        <translation>Degradado en OKLC&amp;H, tono más corto</translation>
    </message>
    <message>
        <source>Gradient in &amp;linear sRGB</source>
        <translation>Degradado en sRGB &amp;lineal</translation>
    </message>
    <message>
        <source>&amp;Distinct colours in this row</source>
        <translation>Colores distinguibles en esta &amp;fila</translation>
    </message>
    <message>
        <source>Distinct colours in the &amp;whole palette</source>
        <translation>Colores distinguibles en toda la &amp;paleta</translation>
    </message>
    <message>
        <source>&amp;Fill this row</source>
        <translation>&amp;Rellenar esta fila</translation>
    </message>
    <message>
        <source>Distinct colours keep the &amp;named cells</source>
        <translation>Los colores distinguibles conservan las celdas con &amp;nombre</translation>
    </message>
    <message>
        <source>Distinct colours safe for colour-&amp;blind viewers</source>
        <translation>Colores distinguibles también para d&amp;altónicos</translation>
    </message>
    <message>
        <source>Colours from an &amp;image…</source>
        <translation>Colores de una &amp;imagen…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Reference colours…</source>
        <translation>Colores de re&amp;ferencia…</translation>
    </message>
    <message>
        <source>Reference colours (palettes, CSS, SCSS, Tailwind, design tokens)</source>
        <translation>Colores de referencia (paletas, CSS, SCSS, Tailwind, tokens de diseño)</translation>
    </message>
    <message>
        <source>Undo fix</source>
        <translation>Deshacer corrección</translation>
    </message>
    <message>
        <source>Redo fix</source>
        <translation>Rehacer corrección</translation>
    </message>
</context>
<context>
    <name>COptionDlg</name>
    <message>
        <source>Huemix ｵﾌﾟｼｮﾝ</source>
        <translation>Opciones de Huemix</translation>
    </message>
    <message>
        <source>起動時に前回の色を復帰</source>
        <translation>Recordar los colores</translation>
    </message>
    <message>
        <source>色コードを大文字で表示</source>
        <translation>Código en mayúsculas</translation>
    </message>
    <message>
        <source>ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :</source>
        <translation>Paso de página (1–255):</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>General</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで</source>
        <translation>Paleta con doble clic</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転</source>
        <translation>Invertir botones en la paleta</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰</source>
        <translation>Cargar también el color</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示</source>
        <translation>Plantilla en la barra de título</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可</source>
        <translation>Mover ventana desde cualquier punto</translation>
    </message>
    <message>
        <source>Reference colours</source>
        <translation>Colores de referencia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>ClipboardWrite</name>
    <message>
        <source>Can&apos;t open clipboard</source>
        <translation>No se puede abrir el portapapeles.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks).</source>
        <translation>Demasiados argumentos: como mucho un COLOR y un ARCHIVO (ponga entre comillas un color que contenga espacios).</translation>
    </message>
    <message>
        <source>No colour in &quot;%1&quot;.</source>
        <translation>No hay ningún color en «%1».</translation>
    </message>
    <message>
        <source>--help and --version cannot be the value of a Qt option.</source>
        <translation>--help y --version no pueden ser el valor de una opción de Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (a COLOUR or FILE that starts with &apos;-&apos; goes after &apos;--&apos;).</source>
        <translation>Opción desconocida &apos;%1&apos; (un COLOR o ARCHIVO que empieza por &apos;-&apos; va después de &apos;--&apos;).</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; needs a value.</source>
        <translation>La opción &apos;%1&apos; necesita un valor.</translation>
    </message>
    <message>
        <source>No such file, and not a colour: &quot;%1&quot;.</source>
        <translation>No existe tal archivo, y no es un color: «%1».</translation>
    </message>
    <message>
        <source> Try &apos;%1 --help&apos;.</source>
        <translation> Pruebe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>cannot open a display (%1).</source>
        <translation>no se puede abrir una pantalla (%1).</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY y WAYLAND_DISPLAY no están definidos</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos;</source>
        <translation>la plataforma &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos;</source>
        <translation>la pantalla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>la pantalla Wayland &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tried %1</source>
        <translation>probado: %1</translation>
    </message>
    <message>
        <source>Template %2 reads &quot;%1&quot; in more than one way.</source>
        <translation>La plantilla %2 lee «%1» de más de una manera.</translation>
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
        <translation>Uso: %1 [OPCIÓN]... [--] [COLOR] [ARCHIVO]
  o:  %1 --pick [--template N | --format PLANTILLA] [--no-copy]
Mezcla un color RGB y lo copia como texto, en una ventana propia.

Opciones:
  -h, --help     Muestra esta ayuda y termina.
  -v, --version  Muestra la versión y termina.
  --             Termina las opciones: un COLOR o ARCHIVO que empieza por &apos;-&apos;
                 va después.
  --pick         Toma un color de la pantalla, sin la ventana: muestra el texto
                 de la plantilla elegida, lo copia y añade el color al
                 historial.
  --template N   Con --pick: usa en su lugar la plantilla N (1-5).
  --format PLANTILLA
                 Con --pick: usa en su lugar esta plantilla.
  --no-copy      Con --pick: no toca el portapapeles.
Las opciones propias de Qt, como -platform NOMBRE, -display NOMBRE o -style
NOMBRE,
se pasan a Qt.

Argumentos:
  COLOR          Empieza con este color: #3399ff, rgb(51,153,255), red, o
                 cualquier texto que produzca una de las plantillas.
  ARCHIVO        Carga este archivo de paleta, como hace «Cargar».
Un único argumento es el ARCHIVO si existe un archivo con ese nombre; si no, el
COLOR.

Estado de salida:
  0  se cerró la ventana, se tomó un color, o se mostró la ayuda o la versión;
  1  no se pudo abrir ninguna pantalla, o la toma se canceló o no es posible;
  2  no se puede leer la línea de órdenes: una línea en la salida de error dice
     por qué.

La ayuda y la versión no necesitan pantalla; la ventana y --pick sí.
El manual completo: man huemix
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes with &apos;--pick&apos;.</source>
        <translation>&apos;%1&apos; va con &apos;--pick&apos;.</translation>
    </message>
    <message>
        <source>&apos;--pick&apos; takes no COLOUR or FILE.</source>
        <translation>&apos;--pick&apos; no admite COLOR ni ARCHIVO.</translation>
    </message>
    <message>
        <source>&apos;--template&apos; and &apos;--format&apos; exclude each other.</source>
        <translation>&apos;--template&apos; y &apos;--format&apos; se excluyen entre sí.</translation>
    </message>
    <message>
        <source>&apos;--template&apos; takes a number from 1 to 5, not &quot;%1&quot;.</source>
        <translation>&apos;--template&apos; admite un número del 1 al 5, no «%1».</translation>
    </message>
    <message>
        <source>--edit takes the colour: no COLOUR or FILE beside it.</source>
        <translation>--edit toma el color: ningún COLOR ni ARCHIVO a su lado.</translation>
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
Editar un color para otro programa:
  --edit TEXTO   Empezar con el color de TEXTO, en cualquier forma de COLOR.
                 Exit o Intro escribe el color en la notación de TEXTO y
                 termina con 0; Escape o cerrar la ventana no escribe nada y
                 termina con 1. La configuración queda como estaba, salvo el
                 historial.
</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Background from the palette</source>
        <translation>Fondo de la paleta</translation>
    </message>
    <message>
        <source>WCAG 2 contrast ratio:</source>
        <translation>Relación de contraste WCAG 2:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA:</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>Contraste de luminosidad APCA</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sample text at %1 px</source>
        <translation>Texto de ejemplo a %1 px</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Use %1 (%2)</source>
        <translation>Usar %1 (%2)</translation>
    </message>
    <message>
        <source>No lightness passes</source>
        <translation>Ninguna luminosidad cumple</translation>
    </message>
    <message>
        <source>Passes as it is</source>
        <translation>Ya cumple</translation>
    </message>
    <message>
        <source>AA normal text</source>
        <translation>AA texto normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA texto grande</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texto normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA texto grande</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>No colours yet</source>
        <translation>Aún no hay colores</translation>
    </message>
</context>
<context>
    <name>ImagePalette</name>
    <message>
        <source>This file is no image that can be read.</source>
        <translation>Este archivo no es una imagen legible.</translation>
    </message>
    <message>
        <source>The image has %1 megapixels; at most %2 megapixels are read.</source>
        <translation>La imagen tiene %1 megapíxeles; se leen como máximo %2 megapíxeles.</translation>
    </message>
    <message>
        <source>The image file is cut short.</source>
        <translation>El archivo de imagen está truncado.</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>No se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>%1 is too large to be an image to read.</source>
        <translation>%1 es demasiado grande para leerse como imagen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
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
        <translation>oscuro %1 %</translation>
    </message>
    <message>
        <source>base %1 %</source>
        <translation>base %1 %</translation>
    </message>
    <message>
        <source>tint %1 %</source>
        <translation>claro %1 %</translation>
    </message>
    <message>
        <source>complement %1</source>
        <translation>complementario %1</translation>
    </message>
    <message>
        <source>analogous %1</source>
        <translation>análogo %1</translation>
    </message>
    <message>
        <source>triad %1</source>
        <translation>tríada %1</translation>
    </message>
    <message>
        <source>split complement %1</source>
        <translation>complementario dividido %1</translation>
    </message>
    <message>
        <source>tetrad %1</source>
        <translation>tétrada %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>mix %1 %</source>
        <translation>mezcla %1 %</translation>
    </message>
    <message>
        <source>distinct %1</source>
        <translation>distinto %1</translation>
    </message>
    <message>
        <source>image %1 %</source>
        <translation>imagen %1 %</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Nearest CSS colour name</source>
        <translation>Nombre de color CSS más cercano</translation>
    </message>
    <message>
        <source>Nearest traditional Japanese colour name</source>
        <translation>Nombre tradicional japonés de color más cercano</translation>
    </message>
    <message>
        <source>Name in the palette</source>
        <translation>Nombre en la paleta</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Cell %1, %2</source>
        <translation>Celda %1, %2</translation>
    </message>
    <message>
        <source>Cell %1, %2, %3</source>
        <translation>Celda %1, %2, %3</translation>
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
        <translation>AA texto grande</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3, %4</source>
        <translation>Celda %1 sobre celda %2, %3, %4</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3</source>
        <translation>Celda %1 sobre celda %2, %3</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Show APCA Lc</source>
        <translation>Mostrar Lc de APCA</translation>
    </message>
    <message>
        <source>Contrast of each cell as text on each cell</source>
        <translation>Contraste de cada celda como texto sobre cada celda</translation>
    </message>
    <message>
        <source>Pairs hard to tell apart</source>
        <translation>Pares difíciles de distinguir</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Celda %1</translation>
    </message>
    <message>
        <source>No pair under ΔE %1 for any colour vision</source>
        <translation>Ningún par por debajo de ΔE %1 para ninguna visión del color</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart</source>
        <translation>%1: celdas %2 y %3, ΔE %4; la celda %5 como %6 las distingue</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4</source>
        <translation>%1: celdas %2 y %3, ΔE %4</translation>
    </message>
    <message>
        <source>Lighten cell %1 to %2</source>
        <translation>Aclarar la celda %1 a %2</translation>
    </message>
    <message>
        <source>Darken cell %1 to %2</source>
        <translation>Oscurecer la celda %1 a %2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
No se encuentra la carpeta.
Compruebe que el nombre de la carpeta es correcto.</translation>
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
        <translation>%1 no contiene ningún color legible.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick a colour</source>
        <translation>Tomar un color</translation>
    </message>
</context>
<context>
    <name>VisionPanel</name>
    <message>
        <source>Colour vision</source>
        <translation>Visión del color</translation>
    </message>
    <message>
        <source>Current colour seen as %1</source>
        <translation>Color actual visto como %1</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
</context>
</TS>
