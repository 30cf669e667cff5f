<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>明度</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>クロマ</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>OKLCH 明度</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>OKLCH クロマ</translation>
    </message>
    <message>
        <source>OKLCH hue</source>
        <translation>OKLCH 色相</translation>
    </message>
    <message>
        <source>HSL hue</source>
        <translation>HSL 色相</translation>
    </message>
    <message>
        <source>HSL saturation</source>
        <translation>HSL 彩度</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>HSL 明度</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1 の値</translation>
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
        <translation>Huemix version%1</translation>
    </message>
    <message>
        <source>(C) 2026 the Huemix authors</source>
        <translation>(C) 2026 Huemix 作者一同</translation>
    </message>
    <message>
        <source>Web : -</source>
        <translation>Web : -</translation>
    </message>
    <message>
        <source>mail : -</source>
        <translation>mail : -</translation>
    </message>
</context>
<context>
    <name>CCellNameDlg</name>
    <message>
        <source>Name this cell</source>
        <translation>このセルに名前を付ける</translation>
    </message>
    <message>
        <source>Name of cell %1 (empty for none):</source>
        <translation>セル %1 の名前 (空欄で名前なし):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>CDetailsDlg</name>
    <message>
        <source>Colour details</source>
        <translation>色の詳細</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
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
        <translation>Readpane Version1.00</translation>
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
        <translation>画像の色</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>&amp;All 40 cells</source>
        <translation>40 セルすべて(&amp;A)</translation>
    </message>
    <message>
        <source>The &amp;row&apos;s 20 cells</source>
        <translation>この行の 20 セル(&amp;R)</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>並び順</translation>
    </message>
    <message>
        <source>By &amp;lightness, darkest first</source>
        <translation>明度順、暗い色から(&amp;L)</translation>
    </message>
    <message>
        <source>By &amp;share of the pixels, largest first</source>
        <translation>画素の割合順、多い色から(&amp;S)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>&amp;Option</translation>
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
        <translation>ｺﾋﾟｰ文字列</translation>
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
        <translation>このデスクトップでは画面から色を取得できません。</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>クリップボードにテキストがありません。</translation>
    </message>
    <message>
        <source>No colour in the clipboard text: &quot;%1&quot;</source>
        <translation>クリップボードのテキストに色がありません: 「%1」</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>画面から色を取得</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>色を貼り付け</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>色ではありません: 「%1」</translation>
    </message>
    <message>
        <source>Timer Error.</source>
        <translation>Timer Error.</translation>
    </message>
    <message>
        <source>Palette File(*.pa)</source>
        <translation>Palette File(*.pa)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP パレット (*.gpl)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>All File(*.*)</translation>
    </message>
    <message>
        <source>ファイルが開けません.</source>
        <translation>ファイルが開けません.</translation>
    </message>
    <message>
        <source>ファイルに書き込めません.</source>
        <translation>ファイルに書き込めません.</translation>
    </message>
    <message>
        <source>パレットデータのフォーマットエラーです.
パレットの読み込みを中止します.</source>
        <translation>パレットデータのフォーマットエラーです.
パレットの読み込みを中止します.</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>赤の値</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>緑の値</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>青の値</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>色コード</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>テンプレート %1</translation>
    </message>
    <message>
        <source>Use template %1</source>
        <translation>テンプレート %1 を使う</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>記憶</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>呼び出し</translation>
    </message>
    <message>
        <source>The dropped text is too large to be a colour.</source>
        <translation>ドロップされたテキストは大きすぎて色になりません。</translation>
    </message>
    <message>
        <source>Template %2 reads the clipboard text in more than one way: &quot;%1&quot;</source>
        <translation>テンプレート %2 はクリップボードのテキストを複数の色に読めます:「%1」</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>形式を選んでコピー</translation>
    </message>
    <message>
        <source>Template %2 reads this in more than one way: &quot;%1&quot;</source>
        <translation>テンプレート %2 はこれを複数の色に読めます:「%1」</translation>
    </message>
    <message>
        <source>Colour details</source>
        <translation>色の詳細</translation>
    </message>
    <message>
        <source>A template holds at most %1 characters: the text was cut there.</source>
        <translation>テンプレートに入るのは %1 文字までです。テキストはそこで切り詰められました。</translation>
    </message>
    <message>
        <source>Save palette…</source>
        <translation>パレットを保存…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>パレットを読み込む…</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>記憶を元に戻す</translation>
    </message>
    <message>
        <source>Redo store</source>
        <translation>記憶をやり直す</translation>
    </message>
    <message>
        <source>Undo load</source>
        <translation>読み込みを元に戻す</translation>
    </message>
    <message>
        <source>Redo load</source>
        <translation>読み込みをやり直す</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>名前の変更を元に戻す</translation>
    </message>
    <message>
        <source>Redo rename</source>
        <translation>名前の変更をやり直す</translation>
    </message>
    <message>
        <source>Undo fill</source>
        <translation>塗りつぶしを元に戻す</translation>
    </message>
    <message>
        <source>Redo fill</source>
        <translation>塗りつぶしをやり直す</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Name this cell…</source>
        <translation>このセルに名前を付ける…</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>コピー文字列</translation>
    </message>
    <message>
        <source>Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</source>
        <translation>パレット (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Adobe スウォッチ交換 (*.ase)</translation>
    </message>
    <message>
        <source>Adobe Color Swatch (*.aco)</source>
        <translation>Adobe カラースウォッチ (*.aco)</translation>
    </message>
    <message>
        <source>LibreOffice palette (*.soc)</source>
        <translation>LibreOffice パレット (*.soc)</translation>
    </message>
    <message>
        <source>Krita palette (*.kpl)</source>
        <translation>Krita パレット (*.kpl)</translation>
    </message>
    <message>
        <source>JASC palette (*.pal)</source>
        <translation>JASC パレット (*.pal)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS カスタムプロパティ (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>SCSS 変数 (*.scss)</translation>
    </message>
    <message>
        <source>Tailwind theme (*.css)</source>
        <translation>Tailwind テーマ (*.css)</translation>
    </message>
    <message>
        <source>Design tokens (*.json *.tokens)</source>
        <translation>デザイントークン (*.json *.tokens)</translation>
    </message>
    <message>
        <source>Colour codes (*.txt)</source>
        <translation>カラーコード (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>The palette has forty cells: %n of the file&apos;s colours were left out.</source>
        <translation>
            <numerusform>パレットは 40 セルです: ファイルの色のうち %n 色を読み込みませんでした.</numerusform>
        </translation>
    </message>
    <message>
        <source>Current colour %1, %2</source>
        <translation>現在の色 %1、%2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>Templates shown</source>
        <translation>テンプレートを表示しました</translation>
    </message>
    <message>
        <source>Templates hidden</source>
        <translation>テンプレートを隠しました</translation>
    </message>
    <message>
        <source>&amp;Shades and tints</source>
        <translation>濃淡(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Complementary, with shades</source>
        <translation>補色、濃淡付き(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Analogous, with shades</source>
        <translation>類似色、濃淡付き(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Triadic, with shades</source>
        <translation>トライアド、濃淡付き(&amp;T)</translation>
    </message>
    <message>
        <source>S&amp;plit-complementary, with shades</source>
        <translation>分裂補色、濃淡付き(&amp;P)</translation>
    </message>
    <message>
        <source>T&amp;etradic, with shades</source>
        <translation>テトラード、濃淡付き(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Gradient from the first to the last cell, OKLab</source>
        <translation>最初から最後のセルへのグラデーション、OKLab(&amp;G)</translation>
    </message>
    <message>
        <source>Gradient in OKLC&amp;H, shorter hue</source>
        <translation>OKLCH のグラデーション、短い色相(&amp;H)</translation>
    </message>
    <message>
        <source>Gradient in &amp;linear sRGB</source>
        <translation>線形 sRGB のグラデーション(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Distinct colours in this row</source>
        <translation>この行に区別しやすい色(&amp;D)</translation>
    </message>
    <message>
        <source>Distinct colours in the &amp;whole palette</source>
        <translation>パレット全体に区別しやすい色(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Fill this row</source>
        <translation>この行を埋める(&amp;F)</translation>
    </message>
    <message>
        <source>Distinct colours keep the &amp;named cells</source>
        <translation>区別しやすい色で名前付きセルを残す(&amp;N)</translation>
    </message>
    <message>
        <source>Distinct colours safe for colour-&amp;blind viewers</source>
        <translation>区別しやすい色を色覚特性にも配慮(&amp;B)</translation>
    </message>
    <message>
        <source>Colours from an &amp;image…</source>
        <translation>画像から色を取る(&amp;I)…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>&amp;Reference colours…</source>
        <translation>参照色(&amp;R)…</translation>
    </message>
    <message>
        <source>Reference colours (palettes, CSS, SCSS, Tailwind, design tokens)</source>
        <translation>参照色 (パレット、CSS、SCSS、Tailwind、デザイントークン)</translation>
    </message>
    <message>
        <source>Undo fix</source>
        <translation>修正を元に戻す</translation>
    </message>
    <message>
        <source>Redo fix</source>
        <translation>修正をやり直す</translation>
    </message>
</context>
<context>
    <name>COptionDlg</name>
    <message>
        <source>Huemix ｵﾌﾟｼｮﾝ</source>
        <translation>Huemix ｵﾌﾟｼｮﾝ</translation>
    </message>
    <message>
        <source>起動時に前回の色を復帰</source>
        <translation>起動時に前回の色を復帰</translation>
    </message>
    <message>
        <source>色コードを大文字で表示</source>
        <translation>色コードを大文字で表示</translation>
    </message>
    <message>
        <source>ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :</source>
        <translation>ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで</source>
        <translation>ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転</source>
        <translation>ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰</source>
        <translation>ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示</source>
        <translation>ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可</source>
        <translation>ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可</translation>
    </message>
    <message>
        <source>Reference colours</source>
        <translation>参照色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>解除</translation>
    </message>
</context>
<context>
    <name>ClipboardWrite</name>
    <message>
        <source>Can&apos;t open clipboard</source>
        <translation>Can&apos;t open clipboard</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks).</source>
        <translation>引数が多すぎます: 指定できるのは色とファイルを一つずつまでです (空白を含む色は引用符で囲んでください)。</translation>
    </message>
    <message>
        <source>No colour in &quot;%1&quot;.</source>
        <translation>「%1」に色がありません。</translation>
    </message>
    <message>
        <source>--help and --version cannot be the value of a Qt option.</source>
        <translation>--help と --version は Qt のオプションの値にはできません。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (a COLOUR or FILE that starts with &apos;-&apos; goes after &apos;--&apos;).</source>
        <translation>不明なオプション &apos;%1&apos; (&apos;-&apos; で始まる色やファイルは &apos;--&apos; の後に書きます)。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に予期しない値があります。</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; needs a value.</source>
        <translation>オプション &apos;%1&apos; には値が必要です。</translation>
    </message>
    <message>
        <source>No such file, and not a colour: &quot;%1&quot;.</source>
        <translation>そのファイルはなく、色でもありません:「%1」。</translation>
    </message>
    <message>
        <source> Try &apos;%1 --help&apos;.</source>
        <translation>&apos;%1 --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>cannot open a display (%1).</source>
        <translation>ディスプレイを開けません (%1)。</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY と WAYLAND_DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos;</source>
        <translation>プラットフォーム &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos;</source>
        <translation>ディスプレイ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>Wayland ディスプレイ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tried %1</source>
        <translation>試したもの: %1</translation>
    </message>
    <message>
        <source>Template %2 reads &quot;%1&quot; in more than one way.</source>
        <translation>テンプレート %2 は「%1」を複数の色に読めます。</translation>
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
        <translation>使い方: %1 [オプション]... [--] [色] [ファイル]
  または: %1 --pick [--template N | --format テンプレート] [--no-copy]
RGB の色を専用のウィンドウで混ぜ合わせて、テキストとしてコピーします。

オプション:
  -h, --help     このヘルプを表示して終了します。
  -v, --version  バージョンを表示して終了します。
  --             オプションの終わり: &apos;-&apos; で始まる色やファイルは
                 この後に書きます。
  --pick         ウィンドウを開かずに画面から色を取得し、選択中の
                 テンプレートのテキストを出力してコピーし、履歴に加えます。
  --template N   --pick と共に: 代わりにテンプレート N (1-5) を使います。
  --format テンプレート
                 --pick と共に: 代わりにこのテンプレートを使います。
  --no-copy      --pick と共に: クリップボードには触れません。
Qt 自身のオプション (-platform 名前、-display 名前、-style 名前 など) は
Qt に渡されます。

引数:
  色             この色で起動します: #3399ff、rgb(51,153,255)、red、または
                 テンプレートが作るテキスト。
  ファイル       このパレットファイルを Load ボタンと同じように読み込みます。
引数が一つのときは、その名前のファイルがあればファイル、なければ色です。

終了ステータス:
  0  ウィンドウが閉じられた、色を取得した、またはヘルプかバージョンを表示した
  1  ディスプレイを開けなかった、または色の取得が取り消されたかできなかった
  2  コマンドラインを読めない (理由は標準エラーの一行に出ます)

ヘルプとバージョンにはディスプレイは不要です。ウィンドウと --pick には必要です。
マニュアル全体: man huemix
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes with &apos;--pick&apos;.</source>
        <translation>&apos;%1&apos; は &apos;--pick&apos; と共に使います。</translation>
    </message>
    <message>
        <source>&apos;--pick&apos; takes no COLOUR or FILE.</source>
        <translation>&apos;--pick&apos; には色もファイルも指定できません。</translation>
    </message>
    <message>
        <source>&apos;--template&apos; and &apos;--format&apos; exclude each other.</source>
        <translation>&apos;--template&apos; と &apos;--format&apos; は同時に使えません。</translation>
    </message>
    <message>
        <source>&apos;--template&apos; takes a number from 1 to 5, not &quot;%1&quot;.</source>
        <translation>&apos;--template&apos; には 1 から 5 の数を指定します (「%1」ではなく)。</translation>
    </message>
    <message>
        <source>--edit takes the colour: no COLOUR or FILE beside it.</source>
        <translation>--edit が色を受け取ります: 色やファイルを並べて指定することはできません。</translation>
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
別のプログラムのために色を編集する:
  --edit テキスト
                 テキストの色 (色と同じ形式) で起動します。Exit か Enter
                 で色をテキストと同じ書き方で出力して 0 で終了します。
                 Escape かウィンドウを閉じると何も出力せずに 1 で終了します。
                 設定は履歴を除いて変わりません。
</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Background from the palette</source>
        <translation>パレットから背景を選ぶ</translation>
    </message>
    <message>
        <source>WCAG 2 contrast ratio:</source>
        <translation>WCAG 2 コントラスト比:</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA:</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>APCA 明度コントラスト</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sample text at %1 px</source>
        <translation>%1 px の見本の文字</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>Use %1 (%2)</source>
        <translation>%1 を使う (%2)</translation>
    </message>
    <message>
        <source>No lightness passes</source>
        <translation>合格する明度がありません</translation>
    </message>
    <message>
        <source>Passes as it is</source>
        <translation>このままで合格</translation>
    </message>
    <message>
        <source>AA normal text</source>
        <translation>AA 通常の文字</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大きな文字</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 通常の文字</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大きな文字</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>No colours yet</source>
        <translation>まだ色はありません</translation>
    </message>
</context>
<context>
    <name>ImagePalette</name>
    <message>
        <source>This file is no image that can be read.</source>
        <translation>このファイルは読み込める画像ではありません。</translation>
    </message>
    <message>
        <source>The image has %1 megapixels; at most %2 megapixels are read.</source>
        <translation>画像は %1 メガピクセルあります。読み込めるのは %2 メガピクセルまでです。</translation>
    </message>
    <message>
        <source>The image file is cut short.</source>
        <translation>画像ファイルが途中で切れています。</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>画像を読み込めません: %1</translation>
    </message>
    <message>
        <source>%1 is too large to be an image to read.</source>
        <translation>%1 は画像として読み込むには大きすぎます。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>LoupeName</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>Making</name>
    <message>
        <source>shade %1 %</source>
        <translation>シェード %1 %</translation>
    </message>
    <message>
        <source>base %1 %</source>
        <translation>基準 %1 %</translation>
    </message>
    <message>
        <source>tint %1 %</source>
        <translation>ティント %1 %</translation>
    </message>
    <message>
        <source>complement %1</source>
        <translation>補色 %1</translation>
    </message>
    <message>
        <source>analogous %1</source>
        <translation>類似色 %1</translation>
    </message>
    <message>
        <source>triad %1</source>
        <translation>トライアド %1</translation>
    </message>
    <message>
        <source>split complement %1</source>
        <translation>分裂補色 %1</translation>
    </message>
    <message>
        <source>tetrad %1</source>
        <translation>テトラード %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>mix %1 %</source>
        <translation>混色 %1 %</translation>
    </message>
    <message>
        <source>distinct %1</source>
        <translation>識別色 %1</translation>
    </message>
    <message>
        <source>image %1 %</source>
        <translation>画像 %1 %</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 をコピー</translation>
    </message>
    <message>
        <source>Nearest CSS colour name</source>
        <translation>最も近い CSS の色名</translation>
    </message>
    <message>
        <source>Nearest traditional Japanese colour name</source>
        <translation>最も近い日本の慣用色名</translation>
    </message>
    <message>
        <source>Name in the palette</source>
        <translation>パレットでの名前</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Cell %1, %2</source>
        <translation>セル %1、%2</translation>
    </message>
    <message>
        <source>Cell %1, %2, %3</source>
        <translation>セル %1、%2、%3</translation>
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
        <translation>AA 大きな文字</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3, %4</source>
        <translation>セル %2 の上のセル %1、%3、%4</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3</source>
        <translation>セル %2 の上のセル %1、%3</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Show APCA Lc</source>
        <translation>APCA の Lc を表示</translation>
    </message>
    <message>
        <source>Contrast of each cell as text on each cell</source>
        <translation>各セルを文字にした各セル上のコントラスト</translation>
    </message>
    <message>
        <source>Pairs hard to tell apart</source>
        <translation>見分けにくい組</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>セル %1</translation>
    </message>
    <message>
        <source>No pair under ΔE %1 for any colour vision</source>
        <translation>どの色覚でも ΔE %1 未満の組はありません</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart</source>
        <translation>%1: セル %2 と %3、ΔE %4。セル %5 を %6 にすると見分けられます</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4</source>
        <translation>%1: セル %2 と %3、ΔE %4</translation>
    </message>
    <message>
        <source>Lighten cell %1 to %2</source>
        <translation>セル %1 を %2 に明るくする</translation>
    </message>
    <message>
        <source>Darken cell %1 to %2</source>
        <translation>セル %1 を %2 に暗くする</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
フォルダが見つかりません。
フォルダ名が正しいか確認してください。</translation>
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
        <translation>≈ %1、ΔE %2</translation>
    </message>
    <message>
        <source>%1 holds no colour that can be read.</source>
        <translation>%1 には読み取れる色がありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick a colour</source>
        <translation>画面から色を取得</translation>
    </message>
</context>
<context>
    <name>VisionPanel</name>
    <message>
        <source>Colour vision</source>
        <translation>色覚</translation>
    </message>
    <message>
        <source>Current colour seen as %1</source>
        <translation>現在の色は %1 に見える</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>1型2色覚</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>2型2色覚</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>3型2色覚</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>1色覚</translation>
    </message>
</context>
</TS>
