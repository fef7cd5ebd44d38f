// The floor for start-up time and memory: an empty Qt window the size of the
// main window, built with the same flags as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    window.setFixedSize(449, 311);
    window.show();
    return app.exec();
}
