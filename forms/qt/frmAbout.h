// The About window, drawn with Qt Widgets over frmAboutLogic.
#pragma once

#include "forms/frmAboutLogic.h"
#include "forms/qt/Build.h"
#include "forms/qt/Form.h"

#include <QWidget>

#include <array>

namespace qbc::qt {

class LinkLabel;

class frmAbout final : public Form, public frmAboutView {
    Q_OBJECT

public:
    // Builds the controls and runs the window's Load handling. The window
    // deletes itself when closed.
    frmAbout(frmMainLogic& main, Desktop& desktop, QWidget* parent = nullptr);

    void Set_Caption(std::string_view caption) override;
    void Set_Link_Color(Link link, Rgb color) override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Unload() override;

private:
    LinkLabel* link_label(Link link) const;

    BuiltControls<frmAboutDesign> m_controls;
    // The colours the logic last gave the links, before any made legible.
    std::array<Rgb, std::size(About_Links)> m_link_colors {};
    frmAboutLogic m_logic;
};

} // namespace qbc::qt
