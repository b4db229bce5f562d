/*
 * Builds a fixed-size window whose button click draws a printout into an image in memory. The
 * constructor sizes the box before the image, because the image takes its dimensions from it. Each
 * press goes on from the position the previous one left, so later presses pass the bottom of the
 * image, where text is still measured and lines counted but nothing is drawn.
 */
#include "bare_printout.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace bare {

PrintoutWindow::PrintoutWindow()
    : button_(new QPushButton(QStringLiteral("Genera Valores"), this)), box_(new QWidget(this)) {
    QFont font(QStringLiteral("sans-serif"), 8);
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
    setFont(font);
    resize(700, 471);
    button_->setGeometry(280, 376, 97, 33);
    box_->setGeometry(8, 24, 657, 329);
    // Sized in physical pixels: at a ratio of 2, the 657 by 329 box gets 1314 by 658.
    image_ = QImage(box_->size() * box_->devicePixelRatio(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(box_->devicePixelRatio());
    image_.fill(Qt::white);
    connect(button_, &QPushButton::clicked, this, [this] { print(); });
}

void PrintoutWindow::print() {
    const QFontMetricsF metrics(font());
    QPainter painter(&image_);
    painter.setFont(font());
    painter.setPen(Qt::black);
    const qreal bottom = image_.deviceIndependentSize().height();
    auto show = [&](const QString& text) {
        // drawText takes the baseline, so the ascent is added to the line's top.
        if (position_.y() < bottom)
            painter.drawText(position_ + QPointF(0, metrics.ascent()), text);
        position_.rx() += metrics.horizontalAdvance(text);
    };
    auto endLine = [&] {
        position_ = QPointF(0, position_.y() + metrics.lineSpacing());
        ++lines_;
    };
    int sum = 0;
    for (int value = 0; value <= 2000; value += 5) {
        sum += value;
        show(QLatin1Char(' ') + QString::number(value) + QLatin1Char(' '));
        // True after 95, 195 and so on up to 1995; 2000 is left for the endLine below.
        if ((value + 5) % 100 == 0) endLine();
    }
    endLine();
    show(QStringLiteral("suma = "));
    show(QLatin1Char(' ') + QString::number(sum) + QLatin1Char(' '));
    endLine();
    box_->update();
}

}  // namespace bare
