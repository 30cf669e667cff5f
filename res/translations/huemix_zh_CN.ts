<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>色度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>OKLCH lightness</source>
        <translation>OKLCH 明度</translation>
    </message>
    <message>
        <source>OKLCH chroma</source>
        <translation>OKLCH 色度</translation>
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
        <translation>HSL 饱和度</translation>
    </message>
    <message>
        <source>HSL lightness</source>
        <translation>HSL 明度</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1 的值</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Huemix</source>
        <translation>关于 Huemix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Huemix version%1</source>
        <translation>Huemix 版本 %1</translation>
    </message>
    <message>
        <source>(C) 2026 the Huemix authors</source>
        <translation>(C) 2026 Huemix 作者</translation>
    </message>
    <message>
        <source>Web : -</source>
        <translation>网站：-</translation>
    </message>
    <message>
        <source>mail : -</source>
        <translation>邮箱：-</translation>
    </message>
</context>
<context>
    <name>CCellNameDlg</name>
    <message>
        <source>Name this cell</source>
        <translation>命名格子</translation>
    </message>
    <message>
        <source>Name of cell %1 (empty for none):</source>
        <translation>格子 %1 的名称（留空则无名称）：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
</context>
<context>
    <name>CDetailsDlg</name>
    <message>
        <source>Colour details</source>
        <translation>颜色详情</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
</context>
<context>
    <name>CHelpAboutDlg</name>
    <message>
        <source>About Readpane</source>
        <translation>关于 Readpane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Readpane Version1.00</source>
        <translation>Readpane 版本 1.00</translation>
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
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CImagePaletteDlg</name>
    <message>
        <source>Colours from an image</source>
        <translation>图像中的颜色</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>格子</translation>
    </message>
    <message>
        <source>&amp;All 40 cells</source>
        <translation>全部 40 格(&amp;A)</translation>
    </message>
    <message>
        <source>The &amp;row&apos;s 20 cells</source>
        <translation>本行的 20 格(&amp;R)</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>By &amp;lightness, darkest first</source>
        <translation>按明度，最暗的在前(&amp;L)</translation>
    </message>
    <message>
        <source>By &amp;share of the pixels, largest first</source>
        <translation>按像素占比，最多的在前(&amp;S)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CMixerDlg</name>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ文字列</source>
        <translation>复制模板</translation>
    </message>
    <message>
        <source>CopyStr &gt;</source>
        <translation>模板 &gt;</translation>
    </message>
    <message>
        <source>&lt; CopyStr</source>
        <translation>&lt; 模板</translation>
    </message>
    <message>
        <source>Picking a colour from the screen is not available on this desktop.</source>
        <translation>此桌面不支持从屏幕取色。</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>剪贴板中没有文本。</translation>
    </message>
    <message>
        <source>No colour in the clipboard text: &quot;%1&quot;</source>
        <translation>剪贴板文本中没有颜色：“%1”</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>从屏幕取色</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>粘贴颜色</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Not a colour: &quot;%1&quot;</source>
        <translation>不是颜色：“%1”</translation>
    </message>
    <message>
        <source>Timer Error.</source>
        <translation>定时器错误。</translation>
    </message>
    <message>
        <source>Palette File(*.pa)</source>
        <translation>调色板文件 (*.pa)</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP 调色板 (*.gpl)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>ファイルが開けません.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>ファイルに書き込めません.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>パレットデータのフォーマットエラーです.
パレットの読み込みを中止します.</source>
        <translation>调色板数据格式错误。
已取消载入调色板。</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>红色值</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>绿色值</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>蓝色值</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>颜色代码</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>模板 %1</translation>
    </message>
    <message>
        <source>Use template %1</source>
        <translation>使用模板 %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>存入</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>取出</translation>
    </message>
    <message>
        <source>The dropped text is too large to be a colour.</source>
        <translation>拖放的文本太大，不可能是颜色。</translation>
    </message>
    <message>
        <source>Template %2 reads the clipboard text in more than one way: &quot;%1&quot;</source>
        <translation>模板 %2 可以把剪贴板文本读成不止一种颜色：“%1”</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>复制为</translation>
    </message>
    <message>
        <source>Template %2 reads this in more than one way: &quot;%1&quot;</source>
        <translation>模板 %2 可以把它读成不止一种颜色：“%1”</translation>
    </message>
    <message>
        <source>Colour details</source>
        <translation>颜色详情</translation>
    </message>
    <message>
        <source>A template holds at most %1 characters: the text was cut there.</source>
        <translation>模板最多容纳 %1 个字符：文本已在此处截断。</translation>
    </message>
    <message>
        <source>Save palette…</source>
        <translation>保存调色板…</translation>
    </message>
    <message>
        <source>Load palette…</source>
        <translation>载入调色板…</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>撤销存入</translation>
    </message>
    <message>
        <source>Redo store</source>
        <translation>重做存入</translation>
    </message>
    <message>
        <source>Undo load</source>
        <translation>撤销载入</translation>
    </message>
    <message>
        <source>Redo load</source>
        <translation>重做载入</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>撤销重命名</translation>
    </message>
    <message>
        <source>Redo rename</source>
        <translation>重做重命名</translation>
    </message>
    <message>
        <source>Undo fill</source>
        <translation>撤销填充</translation>
    </message>
    <message>
        <source>Redo fill</source>
        <translation>重做填充</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Name this cell…</source>
        <translation>命名格子…</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</source>
        <translation>调色板 (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css *.scss *.json *.txt)</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange (*.ase)</source>
        <translation>Adobe 色板交换 (*.ase)</translation>
    </message>
    <message>
        <source>Adobe Color Swatch (*.aco)</source>
        <translation>Adobe 颜色色板 (*.aco)</translation>
    </message>
    <message>
        <source>LibreOffice palette (*.soc)</source>
        <translation>LibreOffice 调色板 (*.soc)</translation>
    </message>
    <message>
        <source>Krita palette (*.kpl)</source>
        <translation>Krita 调色板 (*.kpl)</translation>
    </message>
    <message>
        <source>JASC palette (*.pal)</source>
        <translation>JASC 调色板 (*.pal)</translation>
    </message>
    <message>
        <source>CSS custom properties (*.css)</source>
        <translation>CSS 自定义属性 (*.css)</translation>
    </message>
    <message>
        <source>SCSS variables (*.scss)</source>
        <translation>SCSS 变量 (*.scss)</translation>
    </message>
    <message>
        <source>Tailwind theme (*.css)</source>
        <translation>Tailwind 主题 (*.css)</translation>
    </message>
    <message>
        <source>Design tokens (*.json *.tokens)</source>
        <translation>设计令牌 (*.json *.tokens)</translation>
    </message>
    <message>
        <source>Colour codes (*.txt)</source>
        <translation>颜色代码 (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>The palette has forty cells: %n of the file&apos;s colours were left out.</source>
        <translation>
            <numerusform>调色板有四十个格子：文件中有 %n 种颜色未被读入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Current colour %1, %2</source>
        <translation>当前颜色 %1，%2</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>已复制 %1</translation>
    </message>
    <message>
        <source>Templates shown</source>
        <translation>已显示模板</translation>
    </message>
    <message>
        <source>Templates hidden</source>
        <translation>已隐藏模板</translation>
    </message>
    <message>
        <source>&amp;Shades and tints</source>
        <translation>深浅色阶(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Complementary, with shades</source>
        <translation>互补色，带深浅(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Analogous, with shades</source>
        <translation>类似色，带深浅(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Triadic, with shades</source>
        <translation>三角色，带深浅(&amp;T)</translation>
    </message>
    <message>
        <source>S&amp;plit-complementary, with shades</source>
        <translation>分裂互补色，带深浅(&amp;P)</translation>
    </message>
    <message>
        <source>T&amp;etradic, with shades</source>
        <translation>四角色，带深浅(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Gradient from the first to the last cell, OKLab</source>
        <translation>从首格到末格的渐变，OKLab(&amp;G)</translation>
    </message>
    <message>
        <source>Gradient in OKLC&amp;H, shorter hue</source>
        <translation>OKLCH 渐变，较短色相(&amp;H)</translation>
    </message>
    <message>
        <source>Gradient in &amp;linear sRGB</source>
        <translation>线性 sRGB 渐变(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Distinct colours in this row</source>
        <translation>本行填入易区分的颜色(&amp;D)</translation>
    </message>
    <message>
        <source>Distinct colours in the &amp;whole palette</source>
        <translation>整个调色板填入易区分的颜色(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Fill this row</source>
        <translation>填充本行(&amp;F)</translation>
    </message>
    <message>
        <source>Distinct colours keep the &amp;named cells</source>
        <translation>易区分的颜色保留已命名的格子(&amp;N)</translation>
    </message>
    <message>
        <source>Distinct colours safe for colour-&amp;blind viewers</source>
        <translation>易区分的颜色也照顾色盲用户(&amp;B)</translation>
    </message>
    <message>
        <source>Colours from an &amp;image…</source>
        <translation>从图像取色(&amp;I)…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>&amp;Reference colours…</source>
        <translation>参考颜色(&amp;R)…</translation>
    </message>
    <message>
        <source>Reference colours (palettes, CSS, SCSS, Tailwind, design tokens)</source>
        <translation>参考颜色 (调色板、CSS、SCSS、Tailwind、设计令牌)</translation>
    </message>
    <message>
        <source>Undo fix</source>
        <translation>撤销修正</translation>
    </message>
    <message>
        <source>Redo fix</source>
        <translation>重做修正</translation>
    </message>
</context>
<context>
    <name>COptionDlg</name>
    <message>
        <source>Huemix ｵﾌﾟｼｮﾝ</source>
        <translation>Huemix 选项</translation>
    </message>
    <message>
        <source>起動時に前回の色を復帰</source>
        <translation>启动时恢复上次的颜色</translation>
    </message>
    <message>
        <source>色コードを大文字で表示</source>
        <translation>以大写显示颜色代码</translation>
    </message>
    <message>
        <source>ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :</source>
        <translation>滑块翻页步长(1～255)：</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで</source>
        <translation>双击操作调色板</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転</source>
        <translation>调色板操作时交换鼠标左右键</translation>
    </message>
    <message>
        <source>ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰</source>
        <translation>载入调色板时同时恢复预览颜色</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示</source>
        <translation>在标题栏显示复制模板</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可</source>
        <translation>拖动标题栏以外区域也可移动窗口</translation>
    </message>
    <message>
        <source>Reference colours</source>
        <translation>参考颜色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>ClipboardWrite</name>
    <message>
        <source>Can&apos;t open clipboard</source>
        <translation>无法打开剪贴板</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Too many arguments: at most a COLOUR and a FILE (quote a colour that has blanks).</source>
        <translation>参数过多：最多一个颜色和一个文件（含空格的颜色请加引号）。</translation>
    </message>
    <message>
        <source>No colour in &quot;%1&quot;.</source>
        <translation>“%1”中没有颜色。</translation>
    </message>
    <message>
        <source>--help and --version cannot be the value of a Qt option.</source>
        <translation>--help 和 --version 不能作为 Qt 选项的值。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos; (a COLOUR or FILE that starts with &apos;-&apos; goes after &apos;--&apos;).</source>
        <translation>未知选项“%1”（以“-”开头的颜色或文件写在“--”之后）。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”之后有意外的值。</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; needs a value.</source>
        <translation>选项“%1”需要一个值。</translation>
    </message>
    <message>
        <source>No such file, and not a colour: &quot;%1&quot;.</source>
        <translation>没有该文件，也不是颜色：“%1”。</translation>
    </message>
    <message>
        <source> Try &apos;%1 --help&apos;.</source>
        <translation>请尝试“%1 --help”。</translation>
    </message>
    <message>
        <source>cannot open a display (%1).</source>
        <translation>无法打开显示（%1）。</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>未设置 DISPLAY 和 WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the platform &apos;%1&apos;</source>
        <translation>平台“%1”</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos;</source>
        <translation>显示“%1”</translation>
    </message>
    <message>
        <source>the Wayland display &apos;%1&apos;</source>
        <translation>Wayland 显示“%1”</translation>
    </message>
    <message>
        <source>tried %1</source>
        <translation>已尝试%1</translation>
    </message>
    <message>
        <source>Template %2 reads &quot;%1&quot; in more than one way.</source>
        <translation>模板 %2 可以把“%1”读成不止一种颜色。</translation>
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
        <translation>用法：%1 [选项]... [--] [颜色] [文件]
  或：  %1 --pick [--template N | --format 模板] [--no-copy]
在独立窗口中混合一种 RGB 颜色并以文本形式复制。

选项：
  -h, --help     显示此帮助并退出。
  -v, --version  显示版本并退出。
  --             结束选项：以“-”开头的颜色或文件
                 写在它之后。
  --pick         不打开窗口，从屏幕取色：输出所选模板的文本，复制它，
                 并把颜色加入历史记录。
  --template N   与 --pick 一起：改用模板 N（1-5）。
  --format 模板
                 与 --pick 一起：改用此模板。
  --no-copy      与 --pick 一起：不改动剪贴板。
Qt 自身的选项，如 -platform 名称、-display 名称或 -style 名称，
会传给 Qt。

参数：
  颜色           以此颜色启动：#3399ff、rgb(51,153,255)、red，或
                 任一模板生成的文本。
  文件           载入此调色板文件，与“载入”按钮相同。
只有一个参数时，若存在该名称的文件则为文件，否则为颜色。

退出状态：
  0  窗口已关闭、已取色，或已显示帮助或版本；
  1  无法打开显示，或取色被取消或无法进行；
  2  无法读取命令行：标准错误输出中的一行说明原因。

帮助和版本不需要显示；窗口和 --pick 需要。
完整手册：man huemix
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes with &apos;--pick&apos;.</source>
        <translation>&apos;%1&apos; 须与 &apos;--pick&apos; 一起使用。</translation>
    </message>
    <message>
        <source>&apos;--pick&apos; takes no COLOUR or FILE.</source>
        <translation>&apos;--pick&apos; 不接受颜色或文件。</translation>
    </message>
    <message>
        <source>&apos;--template&apos; and &apos;--format&apos; exclude each other.</source>
        <translation>&apos;--template&apos; 与 &apos;--format&apos; 不能同时使用。</translation>
    </message>
    <message>
        <source>&apos;--template&apos; takes a number from 1 to 5, not &quot;%1&quot;.</source>
        <translation>&apos;--template&apos; 须为 1 到 5 的数字，而不是“%1”。</translation>
    </message>
    <message>
        <source>--edit takes the colour: no COLOUR or FILE beside it.</source>
        <translation>--edit 接收颜色：不能同时给出颜色或文件。</translation>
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
为其他程序编辑颜色：
  --edit 文本    以文本的颜色启动（颜色可用的任何形式）。Exit 或 Enter
                 以文本自身的写法输出颜色并以 0 退出；Escape 或关闭窗口
                 不输出任何内容并以 1 退出。设置保持不变，历史记录除外。
</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Background from the palette</source>
        <translation>从调色板选背景</translation>
    </message>
    <message>
        <source>WCAG 2 contrast ratio:</source>
        <translation>WCAG 2 对比度：</translation>
    </message>
    <message>
        <source>APCA:</source>
        <translation>APCA：</translation>
    </message>
    <message>
        <source>APCA lightness contrast</source>
        <translation>APCA 亮度对比度</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Sample text at %1 px</source>
        <translation>%1 像素的示例文字</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>级别：</translation>
    </message>
    <message>
        <source>Use %1 (%2)</source>
        <translation>使用 %1（%2）</translation>
    </message>
    <message>
        <source>No lightness passes</source>
        <translation>没有可通过的亮度</translation>
    </message>
    <message>
        <source>Passes as it is</source>
        <translation>已通过</translation>
    </message>
    <message>
        <source>AA normal text</source>
        <translation>AA 普通文字</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大号文字</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 普通文字</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大号文字</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>No colours yet</source>
        <translation>还没有颜色</translation>
    </message>
</context>
<context>
    <name>ImagePalette</name>
    <message>
        <source>This file is no image that can be read.</source>
        <translation>此文件不是可读取的图像。</translation>
    </message>
    <message>
        <source>The image has %1 megapixels; at most %2 megapixels are read.</source>
        <translation>图像有 %1 百万像素；最多读取 %2 百万像素。</translation>
    </message>
    <message>
        <source>The image file is cut short.</source>
        <translation>图像文件不完整。</translation>
    </message>
    <message>
        <source>The image cannot be read: %1</source>
        <translation>无法读取图像：%1</translation>
    </message>
    <message>
        <source>%1 is too large to be an image to read.</source>
        <translation>%1 太大，无法作为图像读取。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>LoupeName</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>Making</name>
    <message>
        <source>shade %1 %</source>
        <translation>暗调 %1 %</translation>
    </message>
    <message>
        <source>base %1 %</source>
        <translation>基准 %1 %</translation>
    </message>
    <message>
        <source>tint %1 %</source>
        <translation>亮调 %1 %</translation>
    </message>
    <message>
        <source>complement %1</source>
        <translation>互补色 %1</translation>
    </message>
    <message>
        <source>analogous %1</source>
        <translation>类似色 %1</translation>
    </message>
    <message>
        <source>triad %1</source>
        <translation>三角色 %1</translation>
    </message>
    <message>
        <source>split complement %1</source>
        <translation>分裂互补色 %1</translation>
    </message>
    <message>
        <source>tetrad %1</source>
        <translation>四方色 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>mix %1 %</source>
        <translation>混合 %1 %</translation>
    </message>
    <message>
        <source>distinct %1</source>
        <translation>区分色 %1</translation>
    </message>
    <message>
        <source>image %1 %</source>
        <translation>图像 %1 %</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Nearest CSS colour name</source>
        <translation>最接近的 CSS 颜色名</translation>
    </message>
    <message>
        <source>Nearest traditional Japanese colour name</source>
        <translation>最接近的日本传统颜色名</translation>
    </message>
    <message>
        <source>Name in the palette</source>
        <translation>调色板中的名称</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Cell %1, %2</source>
        <translation>格子 %1，%2</translation>
    </message>
    <message>
        <source>Cell %1, %2, %3</source>
        <translation>格子 %1，%2，%3</translation>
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
        <translation>AA 大号文字</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3, %4</source>
        <translation>格子 %1 在格子 %2 上，%3，%4</translation>
    </message>
    <message>
        <source>Cell %1 on cell %2, %3</source>
        <translation>格子 %1 在格子 %2 上，%3</translation>
    </message>
</context>
<context>
    <name>PalettePanel</name>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Show APCA Lc</source>
        <translation>显示 APCA Lc</translation>
    </message>
    <message>
        <source>Contrast of each cell as text on each cell</source>
        <translation>每个格子作为文字在每个格子上的对比度</translation>
    </message>
    <message>
        <source>Pairs hard to tell apart</source>
        <translation>难以区分的组合</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>格子 %1</translation>
    </message>
    <message>
        <source>No pair under ΔE %1 for any colour vision</source>
        <translation>任何色觉下都没有低于 ΔE %1 的组合</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart</source>
        <translation>%1：格子 %2 和 %3，ΔE %4；将格子 %5 改为 %6 即可区分</translation>
    </message>
    <message>
        <source>%1: cells %2 and %3, ΔE %4</source>
        <translation>%1：格子 %2 和 %3，ΔE %4</translation>
    </message>
    <message>
        <source>Lighten cell %1 to %2</source>
        <translation>将格子 %1 调亮为 %2</translation>
    </message>
    <message>
        <source>Darken cell %1 to %2</source>
        <translation>将格子 %1 调暗为 %2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
找不到目录。
请检查目录名是否正确。</translation>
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
        <translation>≈ %1，ΔE %2</translation>
    </message>
    <message>
        <source>%1 holds no colour that can be read.</source>
        <translation>%1 中没有可读取的颜色。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <source>Pick a colour</source>
        <translation>取色</translation>
    </message>
</context>
<context>
    <name>VisionPanel</name>
    <message>
        <source>Colour vision</source>
        <translation>色觉</translation>
    </message>
    <message>
        <source>Current colour seen as %1</source>
        <translation>当前颜色看起来是 %1</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>红色盲</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>绿色盲</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>蓝色盲</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>全色盲</translation>
    </message>
</context>
</TS>
