#pragma once
// A request to close the window that arrives while a modal box stands over it. Qt refuses the
// close box of a window that a modal box blocks, and forgets the request, so that the user
// had to ask a second time once the box had gone. While one of these lives, a request to
// close the window is kept, to be honoured once the box has closed.
//
// The request is seen as the display sends it (WM_DELETE_WINDOW in WM_PROTOCOLS, on X), since
// Qt drops it before any event of its own is made of it.

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace frame {

class HeldCloseRequest final : public QAbstractNativeEventFilter {
public:
    explicit HeldCloseRequest(QWidget* window);
    ~HeldCloseRequest() override;
    HeldCloseRequest(const HeldCloseRequest&) = delete;
    HeldCloseRequest& operator=(const HeldCloseRequest&) = delete;

    // Closes the window when a request to close it came meanwhile; true when it did.
    bool honour();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    std::uint32_t protocols_ = 0;  // the atoms of the request, none off X
    std::uint32_t deleteWindow_ = 0;
    bool requested_ = false;
};

}  // namespace frame
