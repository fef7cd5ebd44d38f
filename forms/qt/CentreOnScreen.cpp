#include "CentreOnScreen.h"

#include "forms/Centring.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qbc::qt {

namespace {

// Centres the window each time the frame around it changes, until a window
// manager has framed it; the user moves it after that. The frame's size is
// known only once the window manager has set it, which no event reports for
// sure, so the window also looks for it a while after it is shown.
class Centring final : public QObject {
public:
    explicit Centring(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (++m_polls > Most_Polls)
                m_poll.stop();
            Place_If_Framed_Anew();
        });
    }

    void Place()
    {
        const QScreen* screen = m_window.screen();
        if (!screen)
            return;
        m_margins = Margins();
        const QRect area = screen->availableGeometry();
        const ScreenPoint client = Centred_Client_Position(m_window.width(), m_window.height(),
            m_margins, { area.x(), area.y(), area.width(), area.height() });
        // Placed by its client area: Qt may not yet count margins the window
        // manager has just reported in the frame position move() compares
        // against, and would then skip the move as one to where it already is.
        m_window.setGeometry(QRect(QPoint(client.x, client.y), m_window.size()));
        if (m_margins != FrameMargins {})
            deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            m_polls = 0;
            m_poll.start();
            Place_If_Framed_Anew();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            Place_If_Framed_Anew();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Five seconds: a window manager on a busy machine frames a window late.
    static constexpr int Most_Polls = 100;

    FrameMargins Margins() const
    {
        const QWindow* handle = m_window.windowHandle();
        const QMargins margins = handle ? handle->frameMargins() : QMargins();
        return { margins.left(), margins.top(), margins.right(), margins.bottom() };
    }

    void Place_If_Framed_Anew()
    {
        if (m_window.windowHandle() && Margins() != m_margins)
            Place();
    }

    QWidget& m_window;
    FrameMargins m_margins;
    QTimer m_poll;
    int m_polls = 0;
};

} // namespace

void Centre_On_Screen(QWidget& window)
{
    (new Centring(window))->Place();
}

} // namespace qbc::qt
