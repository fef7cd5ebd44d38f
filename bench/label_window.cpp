// The floor that any window with a caption pays: the empty window plus one
// label in the main window's font, so that fontconfig, FreeType and HarfBuzz
// start as they do for the program.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("One label");
    window.setFixedSize(449, 311);
    // The program's window font (forms/qt/Fonts.cpp, Window_Font), spelt
    // out so that the floor links no part of the program.
    QFont font;
    font.setFamilies({ "Liberation Sans", "Arial" });
    font.setPixelSize(11);
    font.setStretch(96);
    font.setStyleHint(QFont::SansSerif);
    window.setFont(font);
    QLabel label("Minutes", &window);
    label.move(16, 16);
    window.show();
    return app.exec();
}
