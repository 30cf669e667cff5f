<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>Luminosité OKLCH</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>Chroma OKLCH</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>Teinte OKLCH</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>Teinte HSL</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>Saturation HSL</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>Luminosité HSL</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, valeur</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Huemix</source>
        <translation>À propos de Huemix</translation>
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
        <translation>(C) 2026 les auteurs de Huemix</translation>
    </message>
    <message>
        <source>Web : -</source>
        <translation>Web : -</translation>
    </message>
    <message>
        <source>mail : -</source>
        <translation>Courriel : -</translation>
    </message>
</context>
<context>
    <name>CCellNameDlg</name>
    <message>
        <source>Name this cell</source>
        <translation>Nommer la case</translation>
    </message>
    <message>
        <source>Name of cell %1 (empty for none):</source>
        <translation>Nom de la case %1 (vide pour aucun) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>CDetailsDlg</name>
    <message>
        <source>Colour details</source>
        <translation>Détails de la couleur</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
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
        <translation>À propos de Readpane</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>CImagePaletteDlg</name>
    <message>
        <source>Colours from an image</source>
        <translation>Couleurs d’une image</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>&amp;All 40 cells</source>
        <translation>&amp;Toutes les 40 cases</translation>
    </message>
    <message>
        <source>The &amp;row&apos;s 20 cells</source>
        <translation>Les 20 cases de la &amp;rangée</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>By &amp;lightness, darkest first</source>
        <translation>Par &amp;luminosité, la plus sombre d’abord</translation>
    </message>
    <message>
        <source>By &amp;share of the pixels, largest first</source>
        <translation>Par &amp;part des pixels, la plus grande d’abord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CMixerDlg</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ文字列</source>
        <translation>Modèles de copie</translation>
    </message>
    <message>
        <source>CopyStr &gt;</source>
        <translation>Modèles &gt;</translation>
    </message>
    <message>
        <source>&lt; CopyStr</source>
        <translation>&lt; Modèles</translation>
    </message>
    <message>
        <source>Picking a colour from the screen is not available on this desktop.</source>
        <translation>Ce bureau ne permet pas de prélever une couleur à l’écran.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
    <message>
        <source>No colour in the clipboard text: &quot;%1&quot;</source>
        <translation>Aucune couleur dans le texte du presse-papiers : « %1 »</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Prélever à l’écran</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Coller la couleur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>Pas une couleur : « %1 »</translation>
    </message>
    <message>
        <source>Timer Error.</source>
        <translation>Erreur de minuterie.</translation>
    </message>
    <message>
        <source>Palette File(*.pa)</source>
        <translation>Fichier de palette (*.pa)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>ファイルが開けません.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>ファイルに書き込めません.</source>
        <translation>Impossible d’écrire dans le fichier.</translation>
    </message>
    <message>
        <source>パレットデータのフォーマットエラーです.
パレットの読み込みを中止します.</source>
        <translation>Les données de la palette sont mal formées.
Le chargement de la palette est annulé.</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Code couleur</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Modèle %1</translation>
    </message>
    <message>
        <source>Use template %1</source>
        <translation>Utiliser le modèle %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <source>The dropped text is too large to be a colour.</source>
        <translation>Le texte déposé est trop long pour être une couleur.</translation>
    </message>
    <message>
        <source>Template %2 reads the clipboard text in more than one way: &quot;%1&quot;</source>
        <translation>Le modèle %2 lit le texte du presse-papiers de plus d’une façon : « %1 »</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copier au format</translation>
    </message>
    <message>
        <source>Template %2 reads this in more than one way: &quot;%1&quot;</source>
        <translation>Le modèle %2 lit ceci de plus d’une façon : « %1 »</translation>
    </message>
    <message>
        <source>Colour details</source>
        <translation>Détails de la couleur</translation>
    </message>
    <message>
        <source>A template holds at most %1 characters: the text was cut there.</source>
        <translation>Un modèle contient au plus %1 caractères : le texte a été coupé à cette limite.</translation>
    </message>
    <message>
        <source>Save palette…</source>
        <translation>Enregistrer la palette…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>Ouvrir une palette…</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>Annuler la mémorisation</translation>
    </message>
    <message>
        <source>Redo store</source>
        <translation>Rétablir la mémorisation</translation>
    </message>
    <message>
        <source>Undo load</source>
        <translation>Annuler l&apos;ouverture</translation>
    </message>
    <message>
        <source>Redo load</source>
        <translation>Rétablir l&apos;ouverture</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>Annuler le changement de nom</translation>
    </message>
    <message>
        <source>Redo rename</source>
        <translation>Rétablir le changement de nom</translation>
    </message>
    <message>
        <source>Undo fill</source>
        <translation>Annuler le remplissage</translation>
    </message>
    <message>
        <source>Redo fill</source>
        <translation>Rétablir le remplissage</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Name this cell…</source>
        <translation>Nommer la case…</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</source>
        <translation>Palettes de couleurs (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Échange de nuances Adobe (*.ase)</translation>
    </message>
    <message>
        <source>Adobe Color Swatch (*.aco)</source>
        <translation>Nuancier Adobe (*.aco)</translation>
    </message>
    <message>
        <source>LibreOffice palette (*.soc)</source>
        <translation>Palette LibreOffice (*.soc)</translation>
    </message>
    <message>
        <source>Krita palette (*.kpl)</source>
        <translation>Palette Krita (*.kpl)</translation>
    </message>
    <message>
        <source>JASC palette (*.pal)</source>
        <translation>Palette JASC (*.pal)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>Propriétés personnalisées CSS (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>Variables SCSS (*.scss)</translation>
    </message>
    <message>
        <source>Tailwind theme (*.css)</source>
        <translation>Thème Tailwind (*.css)</translation>
    </message>
    <message>
        <source>Design tokens (*.json *.tokens)</source>
        <translation>Jetons de design (*.json *.tokens)</translation>
    </message>
    <message>
        <source>Colour codes (*.txt)</source>
        <translation>Codes de couleur (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>The palette has forty cells: %n of the file&apos;s colours were left out.</source>
        <translation>
            <numerusform>La palette a quarante cases : %n couleur du fichier a été laissée de côté.</numerusform>
            <numerusform>La palette a quarante cases : %n couleurs du fichier ont été laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Current colour %1, %2</source>
        <translation>Couleur actuelle %1, %2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>Templates shown</source>
        <translation>Modèles affichés</translation>
    </message>
    <message>
        <source>Templates hidden</source>
        <translation>Modèles masqués</translation>
    </message>
    <message>
        <source>&amp;Shades and tints</source>
        <translation>&amp;Nuances sombres et claires</translation>
    </message>
    <message>
        <source>&amp;Complementary, with shades</source>
        <translation>&amp;Complémentaire, avec nuances</translation>
    </message>
    <message>
        <source>&amp;Analogous, with shades</source>
        <translation>&amp;Analogue, avec nuances</translation>
    </message>
    <message>
        <source>&amp;Triadic, with shades</source>
        <translation>&amp;Triadique, avec nuances</translation>
    </message>
    <message>
        <source>S&amp;plit-complementary, with shades</source>
        <translation>Complémentaire &amp;divisée, avec nuances</translation>
    </message>
    <message>
        <source>T&amp;etradic, with shades</source>
        <translation>Tétradi&amp;que, avec nuances</translation>
    </message>
    <message>
        <source>&amp;Gradient from the first to the last cell, OKLab</source>
        <translation>Dé&amp;gradé de la première à la dernière case, OKLab</translation>
    </message>
    <message>
        <source>Gradient in OKLC&amp;H, shorter hue</source>
        <translation>Dégradé en OKLC&amp;H, teinte la plus courte</translation>
    </message>
    <message>
        <source>Gradient in &amp;linear sRGB</source>
        <translation>Dégradé en sRGB &amp;linéaire</translation>
    </message>
    <message>
        <source>&amp;Distinct colours in this row</source>
        <translation>Couleurs distinctes dans cette &amp;rangée</translation>
    </message>
    <message>
        <source>Distinct colours in the &amp;whole palette</source>
        <translation>Couleurs distinctes dans toute la &amp;palette</translation>
    </message>
    <message>
        <source>&amp;Fill this row</source>
        <translation>&amp;Remplir cette rangée</translation>
    </message>
    <message>
        <source>Distinct colours keep the &amp;named cells</source>
        <translation>Les couleurs distinctes gardent les cases n&amp;ommées</translation>
    </message>
    <message>
        <source>Distinct colours safe for colour-&amp;blind viewers</source>
        <translation>Couleurs distinctes aussi pour les dalton&amp;iens</translation>
    </message>
    <message>
        <source>Colours from an &amp;image…</source>
        <translation>Couleurs d’une &amp;image…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>&amp;Reference colours…</source>
        <translation>Couleurs de ré&amp;férence…</translation>
    </message>
    <message>
        <source>Reference colours (palettes, CSS, SCSS, Tailwind, design tokens)</source>
        <translation>Couleurs de référence (palettes, CSS, SCSS, Tailwind, jetons de design)</translation>
    </message>
    <message>
        <source>Undo fix</source>
        <translation>Annuler la correction</translation>
    </message>
    <message>
        <source>Redo fix</source>
        <translation>Rétablir la correction</translation>
    </message>
</context>
<context>
    <name>COptionDlg</name>
    <message>
        <source>Huemix ｵﾌﾟｼｮﾝ</source>
        <translation>Options de Huemix</translation>
    </message>
    <message>
        <source>起動時に前回の色を復帰</source>
        <translation>Reprendre les couleurs</translation>
    </message>
    <message>
        <source>色コードを大文字で表示</source>
        <translation>Code en majuscules</translation>
    </message>
    <message>
        <source>ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :</source>
        <translation>Pas des curseurs (1–255) :</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで</source>
        <translation>Palette par double-clic</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転</source>
        <translation>Boutons inversés sur la palette</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰</source>
        <translation>Charger aussi la couleur</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示</source>
        <translation>Modèle dans la barre de titre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可</source>
        <translation>Déplacer la fenêtre de n’importe où</translation>
    </message>
    <message>
        <source>Reference colours</source>
        <translation>Couleurs de référence</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>ClipboardWrite</name>
    <message>
        <source>Can&apos;t open clipboard</source>
        <translation>Impossible d’ouvrir le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks).</source>
        <translation>Trop d’arguments : au plus une COULEUR et un FICHIER (mettez entre guillemets une couleur qui contient des espaces).</translation>
    </message>
    <message>
        <source>No colour in &quot;%1&quot;.</source>
        <translation>Aucune couleur dans « %1 ».</translation>
    </message>
    <message>
        <source>--help and --version cannot be the value of a Qt option.</source>
        <translation>--help et --version ne peuvent pas servir de valeur à une option de Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (a COLOUR or FILE that starts with &apos;-&apos; goes after &apos;--&apos;).</source>
        <translation>Option inconnue &apos;%1&apos; (une COULEUR ou un FICHIER qui commence par &apos;-&apos; vient après &apos;--&apos;).</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; needs a value.</source>
        <translation>L&apos;option &apos;%1&apos; demande une valeur.</translation>
    </message>
    <message>
        <source>No such file, and not a colour: &quot;%1&quot;.</source>
        <translation>Aucun fichier de ce nom, et pas une couleur : « %1 ».</translation>
    </message>
    <message>
        <source> Try &apos;%1 --help&apos;.</source>
        <translation> Essayez &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>cannot open a display (%1).</source>
        <translation>impossible d&apos;ouvrir un affichage (%1).</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY et WAYLAND_DISPLAY ne sont pas définis</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos;</source>
        <translation>la plateforme &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos;</source>
        <translation>l&apos;affichage &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>l&apos;affichage Wayland &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tried %1</source>
        <translation>essayé : %1</translation>
    </message>
    <message>
        <source>Template %2 reads &quot;%1&quot; in more than one way.</source>
        <translation>Le modèle %2 lit « %1 » de plus d’une façon.</translation>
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
        <translation>Utilisation : %1 [OPTION]... [--] [COULEUR] [FICHIER]
  ou :  %1 --pick [--template N | --format MODÈLE] [--no-copy]
Mélange une couleur RVB et la copie sous forme de texte, dans une fenêtre à
elle.

Options :
  -h, --help     Affiche cette aide et quitte.
  -v, --version  Affiche la version et quitte.
  --             Termine les options : une COULEUR ou un FICHIER qui commence
                 par &apos;-&apos;
                 vient après.
  --pick         Prélève une couleur à l&apos;écran, sans la fenêtre : affiche le
                 texte du modèle choisi, le copie, l&apos;ajoute à l&apos;historique.
  --template N   Avec --pick : utilise plutôt le modèle N (1-5).
  --format MODÈLE
                 Avec --pick : utilise plutôt ce modèle.
  --no-copy      Avec --pick : laisse le presse-papiers tel quel.
Les options propres à Qt, comme -platform NOM, -display NOM ou -style NOM,
sont transmises à Qt.

Arguments :
  COULEUR        Démarre avec cette couleur : #3399ff, rgb(51,153,255), red, ou
                 tout texte que produit l&apos;un des modèles.
  FICHIER        Charge ce fichier de palette, comme le fait « Ouvrir ».
Un seul argument est le FICHIER quand un fichier de ce nom existe, sinon la
COULEUR.

Code de retour :
  0  la fenêtre a été fermée, une couleur prélevée, ou l&apos;aide ou la version
     affichée ;
  1  aucun affichage n&apos;a pu être ouvert, ou le prélèvement a été annulé ou est
     impossible ;
  2  la ligne de commande est illisible : une ligne sur la sortie d&apos;erreur dit
     pourquoi.

L&apos;aide et la version n&apos;ont pas besoin d&apos;affichage ; la fenêtre et --pick, si.
Le manuel complet : man huemix
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes with &apos;--pick&apos;.</source>
        <translation>&apos;%1&apos; va avec &apos;--pick&apos;.</translation>
    </message>
    <message>
        <source>&apos;--pick&apos; takes no COLOUR or FILE.</source>
        <translation>&apos;--pick&apos; ne prend ni COULEUR ni FICHIER.</translation>
    </message>
    <message>
        <source>&apos;--template&apos; and &apos;--format&apos; exclude each other.</source>
        <translation>&apos;--template&apos; et &apos;--format&apos; s&apos;excluent l&apos;un l&apos;autre.</translation>
    </message>
    <message>
        <source>&apos;--template&apos; takes a number from 1 to 5, not &quot;%1&quot;.</source>
        <translation>&apos;--template&apos; prend un nombre de 1 à 5, pas « %1 ».</translation>
    </message>
    <message>
        <source>--edit takes the colour: no COLOUR or FILE beside it.</source>
        <translation>--edit prend la couleur : ni COULEUR ni FICHIER à côté.</translation>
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
Modifier une couleur pour un autre programme :
  --edit TEXTE   Démarrer avec la couleur de TEXTE, sous toute forme de
                 COULEUR. Exit ou Entrée écrit la couleur dans la notation de
                 TEXTE et termine avec 0 ; Échap ou la fermeture de la fenêtre
                 n&apos;écrit rien et termine avec 1. Les réglages restent tels
                 quels, sauf l&apos;historique.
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
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Background from the palette</source>
        <translation>Arrière-plan de la palette</translation>
    </message>
    <message>
        <source>WCAG 2 contrast ratio:</source>
        <translation>Rapport de contraste WCAG 2 :</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA :</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>Contraste de luminosité APCA</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Sample text at %1 px</source>
        <translation>Exemple de texte à %1 px</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Use %1 (%2)</source>
        <translation>Utiliser %1 (%2)</translation>
    </message>
    <message>
        <source>No lightness passes</source>
        <translation>Aucune luminosité ne convient</translation>
    </message>
    <message>
        <source>Passes as it is</source>
        <translation>Réussit tel quel</translation>
    </message>
    <message>
        <source>AA normal text</source>
        <translation>AA texte normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA grand texte</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texte normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA grand texte</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>No colours yet</source>
        <translation>Aucune couleur pour l’instant</translation>
    </message>
</context>
<context>
    <name>ImagePalette</name>
    <message>
        <source>This file is no image that can be read.</source>
        <translation>Ce fichier n’est pas une image lisible.</translation>
    </message>
    <message>
        <source>The image has %1 megapixels; at most %2 megapixels are read.</source>
        <translation>L’image compte %1 mégapixels ; au plus %2 mégapixels sont lus.</translation>
    </message>
    <message>
        <source>The image file is cut short.</source>
        <translation>Le fichier image est tronqué.</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>L’image ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>%1 is too large to be an image to read.</source>
        <translation>%1 est trop volumineux pour être lu comme image.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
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
        <translation>foncé %1 %</translation>
    </message>
    <message>
        <source>base %1 %</source>
        <translation>base %1 %</translation>
    </message>
    <message>
        <source>tint %1 %</source>
        <translation>clair %1 %</translation>
    </message>
    <message>
        <source>complement %1</source>
        <translation>complémentaire %1</translation>
    </message>
    <message>
        <source>analogous %1</source>
        <translation>analogue %1</translation>
    </message>
    <message>
        <source>triad %1</source>
        <translation>triade %1</translation>
    </message>
    <message>
        <source>split complement %1</source>
        <translation>complémentaire adjacent %1</translation>
    </message>
    <message>
        <source>tetrad %1</source>
        <translation>tétrade %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>mix %1 %</source>
        <translation>mélange %1 %</translation>
    </message>
    <message>
        <source>distinct %1</source>
        <translation>distincte %1</translation>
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
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Nearest CSS colour name</source>
        <translation>Nom de couleur CSS le plus proche</translation>
    </message>
    <message>
        <source>Nearest traditional Japanese colour name</source>
        <translation>Nom de couleur japonais traditionnel le plus proche</translation>
    </message>
    <message>
        <source>Name in the palette</source>
        <translation>Nom dans la palette</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Cell %1, %2</source>
        <translation>Case %1, %2</translation>
    </message>
    <message>
        <source>Cell %1, %2, %3</source>
        <translation>Case %1, %2, %3</translation>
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
        <translation>AA grand texte</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>échoue</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3, %4</source>
        <translation>Case %1 sur case %2, %3, %4</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3</source>
        <translation>Case %1 sur case %2, %3</translation>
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
        <translation>Afficher l’Lc APCA</translation>
    </message>
    <message>
        <source>Contrast of each cell as text on each cell</source>
        <translation>Contraste de chaque case en texte sur chaque case</translation>
    </message>
    <message>
        <source>Pairs hard to tell apart</source>
        <translation>Paires difficiles à distinguer</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>No pair under ΔE %1 for any colour vision</source>
        <translation>Aucune paire sous ΔE %1 pour aucune vision des couleurs</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart</source>
        <translation>%1 : cases %2 et %3, ΔE %4 ; la case %5 en %6 les distingue</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4</source>
        <translation>%1 : cases %2 et %3, ΔE %4</translation>
    </message>
    <message>
        <source>Lighten cell %1 to %2</source>
        <translation>Éclaircir la case %1 en %2</translation>
    </message>
    <message>
        <source>Darken cell %1 to %2</source>
        <translation>Assombrir la case %1 en %2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dossier introuvable.
Vérifiez que le nom du dossier est correct.</translation>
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
        <translation>%1 ne contient aucune couleur lisible.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick a colour</source>
        <translation>Prélever une couleur</translation>
    </message>
</context>
<context>
    <name>VisionPanel</name>
    <message>
        <source>Colour vision</source>
        <translation>Vision des couleurs</translation>
    </message>
    <message>
        <source>Current colour seen as %1</source>
        <translation>Couleur actuelle vue comme %1</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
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
