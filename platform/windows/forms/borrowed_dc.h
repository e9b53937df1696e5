#pragma once

#include <wx/msw/dc.h>
#include <wx/msw/wrapwin.h>

namespace platform::forms {

// Draws on a device context that a control lends, and hands it back as it was. `wxDCTemp` alone leaves its pen, brush
// and font selected there and then deletes them.
class BorrowedDC : public wxDCTemp {
public:
    BorrowedDC(HDC handle, const wxSize& size) : wxDCTemp(handle, size), handle_(handle), saved_(SaveDC(handle)) {}
    ~BorrowedDC() override { RestoreDC(handle_, saved_); }
    BorrowedDC(const BorrowedDC&) = delete;
    BorrowedDC& operator=(const BorrowedDC&) = delete;

private:
    HDC handle_;
    int saved_;
};

}  // namespace platform::forms
