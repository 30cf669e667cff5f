// A build tool: decodes the rendered window icons as the program would, and
// writes their pixels as a source file, so that the program's start decodes
// no image and asks for no image format plugin.
//
//   icon_pixels OUT.cpp PNG...    (the PNGs smallest first)
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

namespace {

QByteArray pixelArray(const QImage& image, int index)
{
    QByteArray text = "alignas(4) const unsigned char kPixels" + QByteArray::number(index) + "[] = {";
    const auto* bits = reinterpret_cast<const unsigned char*>(image.constBits());
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i)
        text += (i % 24 == 0 ? "\n    " : " ") + QByteArray::number(bits[i]) + ',';
    return text + "\n};\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: icon_pixels OUT.cpp PNG...\n", stderr);
        return 2;
    }
    QByteArray source = "// Made by the build (res/icon_pixels.cpp) from the rendered icons.\n"
                        "#include \"dialogkit/WindowIconPixels.h\"\n\nnamespace {\n";
    QByteArray table = "const WindowIconPixels kWindowIconPixels[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        // Read as the program read its PNGs before, so the pixels are the same.
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        // In the pixmap's own format: the program's pixmaps then use these
        // bytes where they lie, with no conversion and no copy.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "icon_pixels: cannot read %s: %s\n", argv[i],
                         reader.errorString().toLocal8Bit().constData());
            return 1;
        }
        source += pixelArray(image, i - 2);
        table += "    {" + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) + ", "
                 + QByteArray::number(image.bytesPerLine()) + ", " + QByteArray::number(int(image.format()))
                 + ", kPixels" + QByteArray::number(i - 2) + "},\n";
    }
    source +=
        "} // namespace\n\n" + table + "};\nconst int kWindowIconPixelCount = " + QByteArray::number(argc - 2) + ";\n";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(source) != source.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
