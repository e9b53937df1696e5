#pragma once

#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/windows/forms/style.h"

// The controls that show text. Each works out its size when asked, so the size follows its text and the scaling.
namespace platform::forms {

class Label : public wxStaticText {
public:
    Label(wxWindow& parent, const Text& element);

    void set_text(const wxString& text);

private:
    [[nodiscard]] wxSize DoGetBestClientSize() const override;

    Size size_;
    bool wraps_;
};

class TextField : public wxTextCtrl {
public:
    TextField(wxWindow& parent, const Input& element);
    TextField(wxWindow& parent, const TextPane& element);

    void set_text(const wxString& text);

    // Goes to the end of the text, if this is a pane that does.
    void follow_text();

    WXHBRUSH MSWControlColor(WXHDC dc, WXHWND window) override;

private:
    [[nodiscard]] wxSize DoGetBestSize() const override;

    Size size_;
    bool scrolls_to_end_ = false;
};

class EntryList : public wxListBox {
public:
    EntryList(wxWindow& parent, const ListBox& element);

    void set_entries(const Texts& entries);

private:
    [[nodiscard]] wxSize DoGetBestClientSize() const override;

    Size size_;
};

}  // namespace platform::forms
