#pragma once
// Qt's own texts (context menus of the text boxes, the message box's button) in Spanish, the
// language of the programs' interface, whatever the user's locale.

namespace frame {

// Loads Qt's Spanish translation into the running application; false when it is not
// installed, in which case Qt's texts stay in English.
bool installQtTranslation();

}  // namespace frame
