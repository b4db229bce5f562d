#pragma once
// A label: its caption shown as plain text, never as markup, and drawn ending in an ellipsis
// where its box cuts it (caption_tips.hpp); its text and accessible name stay whole.

#include <QLabel>

namespace frame {

class LabelWidget final : public QLabel {
public:
    LabelWidget(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace frame
