#include "platform/windows/forms/text_controls.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/msw/wrapwin.h>
#include <wx/settings.h>

namespace platform::forms {
namespace {

// In pixels at 100% scaling.
constexpr int WRAP_WIDTH = 520;
constexpr int TEXT_MARGIN = 4;

constexpr int DEFAULT_FIELD_WIDTH = 20;
constexpr std::wstring_view CLOSING_MARKS = L"，。、：；！？）」";

// How many characters of `line` go on one row. Chinese has no blanks to break at, and neither may a path.
std::size_t row_length(const wxDC& dc, const wxString& line, int width) {
    wxArrayInt ends;
    dc.GetPartialTextExtents(line, ends);
    const auto fitting = static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), width) - ends.begin());
    if (fitting >= line.length()) {
        return line.length();
    }
    const auto blank = line.rfind(L' ', fitting);
    if (blank != wxString::npos && blank > fitting / 2) {
        return blank + 1;
    }
    const wchar_t next = line[fitting];
    const bool cannot_start_row = IS_LOW_SURROGATE(next) || CLOSING_MARKS.find(next) != std::wstring_view::npos;
    return cannot_start_row ? fitting + 1 : std::max<std::size_t>(fitting, 1);
}

wxString wrapped(wxWindow& window, const wxString& text) {
    wxClientDC dc(&window);
    dc.SetFont(window.GetFont());
    wxString rows;
    for (auto line : wxSplit(text, L'\n', L'\0')) {
        do {
            const auto length = row_length(dc, line, window.FromDIP(WRAP_WIDTH));
            rows += line.Left(length) + L'\n';
            line.erase(0, length);
        } while (!line.empty());
    }
    return rows.Trim();
}

// The size of a bordered box for that much text.
wxSize box_around(const wxWindow& box, Size size, bool has_scroll_bar) {
    const int bar = has_scroll_bar ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &box) : 0;
    return text_area(box, {size.width > 0 ? size.width : DEFAULT_FIELD_WIDTH, std::max(size.height, 1)}) +
           box.FromDIP(wxSize(3 * TEXT_MARGIN, TEXT_MARGIN)) + wxSize(bar, 0);
}

}  // namespace

Label::Label(wxWindow& parent, const Text& element)
    : wxStaticText(&parent, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize,
                   wxST_NO_AUTORESIZE | (element.centred ? wxALIGN_CENTRE_HORIZONTAL : wxALIGN_LEFT)),
      size_(element.size),
      wraps_(element.wraps) {
    SetFont(font_over(parent.GetFont(), element.font));
    set_text(to_wx(element.text));
}

void Label::set_text(const wxString& text) {
    SetLabelText(wraps_ ? wrapped(*this, text) : text);
    InvalidateBestSize();
}

wxSize Label::DoGetBestClientSize() const {
    auto size = wxStaticText::DoGetBestClientSize();
    size.IncTo(text_area(*this, size_));
    return size;
}

TextField::TextField(wxWindow& parent, const Input& element)
    : wxTextCtrl(&parent, wxID_ANY, to_wx(element.text), wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE),
      size_(element.size) {
    SetMargins(FromDIP(TEXT_MARGIN));
    Enable(!element.disabled);
    Show(!element.hidden);
}

TextField::TextField(wxWindow& parent, const TextPane& element)
    : wxTextCtrl(&parent, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize,
                 wxBORDER_SIMPLE | wxTE_MULTILINE | (element.read_only ? wxTE_READONLY : 0)),
      size_(element.size),
      scrolls_to_end_(element.scrolls_to_end) {
    SetFont(font_over(parent.GetFont(), element.font));
    SetMargins(FromDIP(TEXT_MARGIN));
    set_text(to_wx(element.text));
}

void TextField::set_text(const wxString& text) {
    ChangeValue(text);
    follow_text();
}

void TextField::follow_text() {
    if (scrolls_to_end_) {
        SetInsertionPointEnd();
        SendMessageW(GetHWND(), WM_VSCROLL, SB_BOTTOM, 0);
    }
}

// The system's light grey would make a disabled field the brightest thing on a dark window.
WXHBRUSH TextField::MSWControlColor(WXHDC dc, WXHWND window) {
    return IsThisEnabled() ? wxTextCtrl::MSWControlColor(dc, window)
                           : DoMSWControlColor(dc, GetParent()->GetBackgroundColour(), window);
}

wxSize TextField::DoGetBestSize() const {
    return box_around(*this, size_, IsMultiLine());
}

EntryList::EntryList(wxWindow& parent, const ListBox& element)
    : wxListBox(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxBORDER_SIMPLE | wxLB_HSCROLL),
      size_(element.size) {
    set_entries(element.entries);
}

void EntryList::set_entries(const Texts& entries) {
    Clear();
    for (const auto& entry : entries) {
        Append(to_wx(entry));
    }
}

wxSize EntryList::DoGetBestClientSize() const {
    return box_around(*this, size_, true);
}

}  // namespace platform::forms
