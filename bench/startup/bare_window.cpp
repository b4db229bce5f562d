// A bare Qt program that opens one of the five windows, named by its argument, with the same
// controls at the same sizes and fonts, and nothing else: no frame, no description, no icon,
// no bindings. It is what the programs' start-up and memory are measured against.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <cstdio>

#include "bare_windows.hpp"

namespace {

QFont sansSerif(int points) {
    QFont font(QStringLiteral("sans-serif"), points);
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
    return font;
}

QWidget* createControl(const bare::Control& control, QWidget* window) {
    switch (control.kind) {
    case bare::Kind::Button: return new QPushButton(QString::fromUtf8(control.text), window);
    case bare::Kind::Edit: return new QLineEdit(window);
    case bare::Kind::Label: return new QLabel(QString::fromUtf8(control.text), window);
    case bare::Kind::Plain: return new QWidget(window);
    }
    return nullptr;
}

const bare::Window* findWindow(std::string_view name) {
    for (const bare::Window& window : bare::windows) {
        if (window.name == name) return &window;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const bare::Window* description = argc == 2 ? findWindow(argv[1]) : nullptr;
    if (!description) {
        std::fprintf(stderr, "usage: bare_window WINDOW, one of:");
        for (const bare::Window& window : bare::windows)
            std::fprintf(stderr, " %.*s", static_cast<int>(window.name.size()), window.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(description->title));
    window.setFont(sansSerif(description->points));
    window.resize(description->width, description->height);
    for (const bare::Control& control : description->controls) {
        QWidget* widget = createControl(control, &window);
        if (control.points > 0) widget->setFont(sansSerif(control.points));
        widget->setGeometry(control.x, control.y, control.width, control.height);
    }
    window.show();
    return QApplication::exec();
}
