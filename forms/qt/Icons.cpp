#include "Icons.h"

#include "IconPixels.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace qbc::qt {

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

} // namespace qbc::qt
