#pragma once
// Gives every widget of the class `Widget` the accessible interface `Interface` in place of
// the one Qt would make, by a factory installed once per process.

#include <QAccessible>
#include <QObject>
#include <QString>

namespace frame {

template <typename Widget, typename Interface>
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Widget::staticMetaObject.className()) && object->isWidgetType())
        return new Interface(static_cast<Widget*>(object));
    return nullptr;
}

template <typename Widget, typename Interface>
void installAccessibleFactory() {
    static const bool installed =
        (QAccessible::installFactory(&accessibleFactory<Widget, Interface>), true);
    (void)installed;
}

}  // namespace frame
