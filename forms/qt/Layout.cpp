#include "Layout.h"

#include "IconPixels.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace qbc::qt {

namespace {

// The layout assumes MS Sans Serif at 8.25 pt (11 px at 96 dots per inch).
// Liberation Sans has Arial's metrics and is wider: at 11 px "minutes." and
// the About window's longest line overrun their labels by 1 and 2 px. Drawn
// at 96 % of its width it keeps the designed height and fits every caption
// with a pixel to spare, at any scale factor.
constexpr int Ms_Sans_Serif_Pixels = 11;
constexpr int Stand_In_Stretch = 96;
constexpr int Trebuchet_Pixels = 15; // 11.25 pt

QFont Font_From(
    const QStringList& families, int pixels, bool bold, int stretch = QFont::Unstretched)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStretch(stretch);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont Window_Font()
{
    return Font_From({ "Liberation Sans", "Arial" }, Ms_Sans_Serif_Pixels, false, Stand_In_Stretch);
}

QFont Ms_Sans_Serif_Bold()
{
    const QString family = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(family))
        return Font_From({ family }, Ms_Sans_Serif_Pixels, true);
    QFont font = Window_Font();
    font.setBold(true);
    return font;
}

QFont Trebuchet_Bold()
{
    // DejaVu Sans is, like Trebuchet MS, a humanist sans.
    return Font_From({ "Trebuchet MS", "DejaVu Sans" }, Trebuchet_Pixels, true);
}

namespace {

// Read as PNG without guessing: left to guess, Qt loads every image format
// plugin to ask whether it knows the file.
QPixmap Read_Png(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

// An icon offers the sizes a window shows, so that the window system is sent
// those alone. Its pictures built into the program are taken as they are;
// the others are decoded only when a size first asks for them. The icon is
// the same in every mode.
class PngIconEngine final : public QIconEngine {
public:
    static inline const QList<QSize> Window_Icon_Sizes = { QSize(16, 16), QSize(24, 24),
        QSize(32, 32), QSize(48, 48) };

    // The pictures at PATH with %1 for their side, from small to large, and
    // the sides offered; BUILT_IN holds some of them as pixels.
    PngIconEngine(QString path, std::vector<int> drawn, QList<QSize> offered = Window_Icon_Sizes,
        std::span<const IconPixels> built_in = {})
        : m_path(std::move(path))
        , m_drawn(std::move(drawn))
        , m_offered(std::move(offered))
        , m_built_in(built_in)
    {
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_offered; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        const auto picked = std::find_if(
            m_drawn.begin(), m_drawn.end(), [wanted](int side) { return side >= wanted; });
        const int side = picked == m_drawn.end() ? m_drawn.back() : *picked;
        QPixmap& pixmap = m_decoded[side];
        if (pixmap.isNull())
            pixmap = Picture(side);
        if (pixmap.size() == size)
            return pixmap;
        return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new PngIconEngine(*this); }

private:
    QPixmap Picture(int side) const
    {
        for (const IconPixels& pixels : m_built_in)
            if (pixels.side == side)
                return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.argb), side,
                    side, side * 4, QImage::Format_ARGB32_Premultiplied));
        return Read_Png(m_path.arg(side));
    }

    QString m_path;
    std::vector<int> m_drawn;
    QList<QSize> m_offered;
    std::span<const IconPixels> m_built_in;
    std::map<int, QPixmap> m_decoded;
};

} // namespace

QIcon App_Icon()
{
    return QIcon(new PngIconEngine(QStringLiteral(":/icons/app-%1.png"),
        { 16, 24, 32, 48, 64, 128, 256 }, PngIconEngine::Window_Icon_Sizes, App_Icon_Pixels));
}

const QIcon& About_Icon()
{
    static QIcon* icon = nullptr;
    if (!icon) {
        icon = new QIcon(new PngIconEngine(QStringLiteral(":/icons/about-%1.png"),
            { 16, 24, 32, 48 }, PngIconEngine::Window_Icon_Sizes, About_Icon_Pixels));
        // Pixmaps must go before the application does.
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

QIcon Logo_Picture()
{
    return QIcon(new PngIconEngine(
        QStringLiteral(":/logo/logo-%1.png"), { 128, 192, 256 }, { QSize(128, 128) }));
}

KeyStroke Key_Stroke(const QKeyEvent& event)
{
    KeyStroke stroke;
    const int key = event.key();
    if (key == Qt::Key_Return)
        stroke.key = KeyName::Return;
    else if (key == Qt::Key_Enter)
        stroke.key = KeyName::Keypad_Enter;
    else if (key == Qt::Key_Escape)
        stroke.key = KeyName::Escape;
    else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        stroke.key = KeyName::Letter;
        stroke.letter = static_cast<char>('A' + (key - Qt::Key_A));
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    stroke.shift = modifiers & Qt::ShiftModifier;
    stroke.ctrl = modifiers & Qt::ControlModifier;
    stroke.alt = modifiers & Qt::AltModifier;
    const QString text = event.text();
    if (!text.isEmpty())
        stroke.text = text.at(0).unicode();
    return stroke;
}

} // namespace qbc::qt
