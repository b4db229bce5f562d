#pragma once
// Sets the programs' common icon on a window.

class QWidget;

namespace frame {

void applyWindowIcon(QWidget& window);

}  // namespace frame
