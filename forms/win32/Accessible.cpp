/*
 * Answers screen readers for controls whose design says more than the system's accessible object
 * does, and speaks short messages through UI Automation. A subclass on the control catches
 * WM_GETOBJECT, gathers the design's answers, and returns a wrapper that gives those and passes
 * the other calls to the system's object. The libraries this takes are loaded at first use and
 * kept in function statics; where one lacks an entry, the reader gets the system's object, and a
 * message becomes a plain event. The subclass holds bare pointers into the window's design, so the
 * design must outlive the controls.
 */
#include "Accessible.h"

#include "forms/AccessibleNames.h"
#include "forms/win32/DialogIds.h"
#include "shell/win32/Text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <new>
#include <string>
#include <utility>

namespace qbc::win32 {

namespace {

// A library that did not load and a name it does not export both give null, so callers need test
// just the entry itself.
template <typename Function> Function Entry(HMODULE library, const char* name)
{
    // Through the generic function type, which converts to any other.
    return library
        ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)))
        : nullptr;
}

// From the system directory only, never from beside the program.
HMODULE Load_System_Library(const wchar_t* file)
{
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    // On success the length leaves out the terminator; if the buffer is too small it is the size
    // needed, which this test rejects too. With a directory of 19 characters and a file name of
    // 10, 19 + 1 + 10 = 30 leaves room for the terminator; a total of 259 is the longest that
    // fits.
    if (length == 0 || length + 1 + lstrlenW(file) >= MAX_PATH)
        return nullptr;
    // The backslash overwrites the terminator, and the copy after it brings a new one.
    path[length] = L'\\';
    lstrcpyW(path + length + 1, file);
    // The handle is not freed by the callers here, so the entries they take from the library stay
    // valid.
    return LoadLibraryW(path);
}

// What answering a screen reader takes, loaded the first time one asks, so
// that a start without one loads none of it.
struct Oleacc {
    // Null means the entry was not found. Test ready(), or the single entry, before a call.
    decltype(&CreateStdAccessibleObject) create_std_object = nullptr;
    decltype(&LresultFromObject) lresult_from_object = nullptr;
    decltype(&SysAllocStringLen) alloc_string = nullptr;
    decltype(&SysFreeString) free_string = nullptr;

    static const Oleacc& Get()
    {
        // The initializer of a function static runs once, even if two threads arrive together. COM
        // is thus initialized on the thread of the first call alone.
        static const Oleacc loaded = [] {
            // The object is handed to the reader's process through COM, on
            // this thread's apartment.
            if (const auto initialize = Entry<decltype(&CoInitializeEx)>(
                    Load_System_Library(L"ole32.dll"), "CoInitializeEx"))
                initialize(nullptr, COINIT_APARTMENTTHREADED);
            Oleacc oleacc;
            HMODULE library = Load_System_Library(L"oleacc.dll");
            oleacc.create_std_object =
                Entry<decltype(&CreateStdAccessibleObject)>(library, "CreateStdAccessibleObject");
            oleacc.lresult_from_object =
                Entry<decltype(&LresultFromObject)>(library, "LresultFromObject");
            HMODULE strings = Load_System_Library(L"oleaut32.dll");
            oleacc.alloc_string = Entry<decltype(&SysAllocStringLen)>(strings, "SysAllocStringLen");
            oleacc.free_string = Entry<decltype(&SysFreeString)>(strings, "SysFreeString");
            return oleacc;
        }();
        return loaded;
    }

    // free_string is left out: a string handed to a reader is the caller's to free.
    // Raise_Notification, which frees its own strings, tests for it separately.
    bool ready() const { return create_std_object && lresult_from_object && alloc_string; }
};

// A reader may ask about the object itself or about a child by number. The design's answers hold
// for the object itself, so other children go to the system.
bool Is_Self(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// What the design says of a control beyond what the system's object knows.
struct DesignAnswers {
    std::wstring name; // empty: the system's
    std::wstring description; // empty: the system's
    bool link = false;
    bool picture = false;
    // Lets get_accValue fall back to the window text.
    bool list = false;
};

// The values are in the order of DesignAnswers' fields, which must change together with them. The
// texts are widened copies, so the object that takes them does not depend on the design's strings.
DesignAnswers Answers_For(const WindowDesign& window, const ControlDesign& control)
{
    return { Named_Apart(control) ? Widen(Accessible_Name(window, control)) : std::wstring(),
        Widen(Accessible_Description(window, control)), control.kind == ControlKind::Link_Label,
        control.kind == ControlKind::Picture_Box, control.kind == ControlKind::Drop_Down_List };
}

// What a reader says a link does, as the system says it of its own links.
constexpr std::wstring_view Link_Action = L"Jump";

// The system's own object for a control, which answers as it always does
// except where the design knows better: the name, the description, and
// for a link or the logo what kind of thing it is.
class DesignObject final : public IAccessible, public IOleWindow {
public:
    // Takes over the caller's reference to the system's object without adding one; the destructor
    // releases it.
    DesignObject(IAccessible* system, HWND control, DesignAnswers answers, const Oleacc& oleacc)
        : m_system(system)
        , m_control(control)
        , m_answers(std::move(answers))
        , m_oleacc(oleacc)
    {
    }
    // A copy would release the system's object a second time.
    DesignObject(const DesignObject&) = delete;
    DesignObject& operator=(const DesignObject&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // Both bases derive from IUnknown, so the cast picks which one is handed out. IUnknown
        // must give the same pointer each time, as COM tells by it whether two interfaces belong
        // to one object.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (iid == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // The caller gets a reference of its own, to be given back with Release.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the object's members are gone after the delete.
        const ULONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return left;
    }

    // IOleWindow, through which a reader finds the control's window.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        if (!window)
            return E_POINTER;
        *window = m_control;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!Is_Self(child) || m_answers.name.empty())
            return m_system->get_accName(child, name);
        return Answer_Text(m_answers.name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (!Is_Self(child) || m_answers.description.empty())
            return m_system->get_accDescription(child, description);
        return Answer_Text(m_answers.description, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        // A control that is neither link nor picture keeps the system's role. If both were set,
        // link would win below.
        if (!Is_Self(child) || !(m_answers.link || m_answers.picture))
            return m_system->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        role->vt = VT_I4;
        role->lVal = m_answers.link ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_GRAPHIC;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The system answers first, so its own bits, such as focused or unavailable, are kept. The
        // link bit is added just to a successful answer that holds a number.
        const HRESULT answered = m_system->get_accState(child, state);
        if (Is_Self(child) && m_answers.link && answered == S_OK && state->vt == VT_I4)
            state->lVal |= STATE_SYSTEM_LINKED;
        return answered;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        if (!Is_Self(child) || !m_answers.link)
            return m_system->get_accDefaultAction(child, action);
        return Answer_Text(Link_Action, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!Is_Self(child) || !m_answers.link)
            return m_system->accDoDefaultAction(child);
        // Windows keeps the user's mouse from a disabled window, but posted messages would still
        // arrive, so the state is tested here.
        if (!IsWindowEnabled(m_control))
            return E_FAIL;
        // A left click in the middle of the label, as the mouse makes it,
        // posted so the reader is answered before the address opens.
        RECT box;
        // A client rectangle starts at 0, 0, so right and bottom are its width and height: a label
        // of 120 by 16 is clicked at 60, 8.
        GetClientRect(m_control, &box);
        const LPARAM middle = MAKELPARAM(box.right / 2, box.bottom / 2);
        PostMessageW(m_control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        // Posted messages keep their order, so the release follows the press. Its flags are 0
        // because the button is no longer down.
        PostMessageW(m_control, WM_LBUTTONUP, 0, middle);
        return S_OK;
    }

    // IDispatch and the rest of IAccessible, as the system answers them.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        return m_system->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_system->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return m_system->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
        DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, UINT* bad_argument) override
    {
        return m_system->Invoke(
            member, iid, locale, flags, params, result, exception, bad_argument);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return m_system->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        return m_system->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return m_system->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        // The system's value wins where there is one; the window text is read just for the list
        // itself.
        const HRESULT answered = m_system->get_accValue(child, value);
        if (answered == S_OK || !Is_Self(child) || !m_answers.list)
            return answered;
        // Wine's object for a closed list answers no value; its choice is
        // the list's window text.
        const int length = GetWindowTextLengthW(m_control);
        // One more character than the text, for the terminator: a text of 4 takes a buffer of 5.
        // The resize then cuts it to the count really copied, which may be less than the length
        // announced.
        std::wstring choice(static_cast<std::size_t>(length) + 1, L'\0');
        choice.resize(
            static_cast<std::size_t>(GetWindowTextW(m_control, choice.data(), length + 1)));
        return Answer_Text(choice, value);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_system->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return m_system->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_system->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override
    {
        return m_system->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return m_system->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return m_system->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(
        LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return m_system->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return m_system->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override
    {
        return m_system->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_system->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_system->put_accValue(child, value);
    }

private:
    // Private, so that the object can live on the heap alone and go through Release.
    ~DesignObject() { m_system->Release(); }

    // Hands the caller a new BSTR to free. The length is passed along, as a view need not end in a
    // terminator. Answer tests ready() before it builds the object, so alloc_string is set here.
    HRESULT Answer_Text(std::wstring_view text, BSTR* answer) const
    {
        if (!answer)
            return E_POINTER;
        *answer = m_oleacc.alloc_string(text.data(), static_cast<UINT>(text.size()));
        return *answer ? S_OK : E_OUTOFMEMORY;
    }

    // The first reference belongs to Answer, which gives it up once the reader's answer is made.
    LONG m_references = 1;
    IAccessible* m_system;
    HWND m_control;
    DesignAnswers m_answers;
    // Refers to the static in Oleacc::Get, not to a copy.
    const Oleacc& m_oleacc;
};

// The answer to WM_GETOBJECT for the control's client area, or 0 to leave
// the reader to the system's object.
LRESULT Answer(HWND control, WPARAM wparam, DesignAnswers answers)
{
    const Oleacc& oleacc = Oleacc::Get();
    if (!oleacc.ready())
        return 0;
    IAccessible* system = nullptr;
    // From here on this function owns a reference to the system's object, until a DesignObject
    // takes it over.
    if (FAILED(oleacc.create_std_object(
            control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system)))
        || !system)
        return 0;
    auto* named = new (std::nothrow) DesignObject(system, control, std::move(answers), oleacc);
    if (!named) {
        // No wrapper was made to take over the reference, so it is released here.
        system->Release();
        return 0;
    }
    // The LRESULT stands for a reference of its own, so the object outlives the Release below.
    // wparam must be passed on as it came with the message, since the encoding depends on it.
    const LRESULT answer =
        oleacc.lresult_from_object(__uuidof(IAccessible), wparam, static_cast<IAccessible*>(named));
    named->Release();
    // A negative answer is a failure; 0 lets the reader try the system's own.
    return answer > 0 ? answer : 0;
}

// The subclass's identifier is the control's design, its data the window's.
LRESULT CALLBACK Name_Proc(
    HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR window)
{
    switch (message) {
    case WM_GETOBJECT:
        // The low 32 bits are compared: OBJID_CLIENT is -4, which may arrive in a 64-bit lparam as
        // 0xFFFFFFFC or with its sign extended. Requests for other parts of the window go to the
        // system.
        if (static_cast<DWORD>(lparam) == static_cast<DWORD>(OBJID_CLIENT)) {
            // An answer of 0 falls through to DefSubclassProc, where the control answers as if it
            // had no subclass.
            if (const LRESULT answer = Answer(control, wparam,
                    Answers_For(*reinterpret_cast<const WindowDesign*>(window),
                        *reinterpret_cast<const ControlDesign*>(id))))
                return answer;
        }
        break;
    case WM_NCDESTROY:
        // The last message a window gets, so the subclass must go now. The message is still passed
        // on below for the control's own cleanup.
        RemoveWindowSubclass(control, Name_Proc, id);
        break;
    }
    return DefSubclassProc(control, message, wparam, lparam);
}

// UI Automation's notification, from Windows 10 1709 on; looked up so that
// older systems and Wine, which lack it, still start.
struct Notifications {
    using Host_Provider = HRESULT(WINAPI*)(HWND, IUnknown**);
    using Raise = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
    Host_Provider host_provider = nullptr;
    Raise raise = nullptr;

    static const Notifications& Get()
    {
        static const Notifications loaded = [] {
            Notifications found;
            HMODULE library = Load_System_Library(L"uiautomationcore.dll");
            found.host_provider = Entry<Host_Provider>(library, "UiaHostProviderFromHwnd");
            found.raise = Entry<Raise>(library, "UiaRaiseNotificationEvent");
            return found;
        }();
        return loaded;
    }
};

// NotificationKind_ActionCompleted and NotificationProcessing_MostRecent:
// a newer result replaces one not yet spoken.
constexpr int Action_Completed = 2;
constexpr int Most_Recent = 3;
// EVENT_OBJECT_LIVEREGIONCHANGED, from Windows 8; the build targets Vista.
constexpr DWORD Live_Region_Changed = 0x8019;

// Returns false whenever the message could not be raised, which tells Announce to use the older
// event.
bool Raise_Notification(HWND control, std::string_view message)
{
    const Notifications& uia = Notifications::Get();
    const Oleacc& oleacc = Oleacc::Get();
    // Both string entries are needed, since the strings are allocated and freed on this side of
    // the call.
    if (!uia.host_provider || !uia.raise || !oleacc.alloc_string || !oleacc.free_string)
        return false;
    IUnknown* provider = nullptr;
    if (FAILED(uia.host_provider(control, &provider)) || !provider)
        return false;
    const std::wstring text = Widen(message);
    static constexpr std::wstring_view activity = L"qbc-result";
    BSTR text_string = oleacc.alloc_string(text.data(), static_cast<UINT>(text.size()));
    BSTR activity_string = oleacc.alloc_string(activity.data(), static_cast<UINT>(activity.size()));
    // Evaluated in full before the strings and the provider are released. If either string could
    // not be allocated, the notification is not raised.
    const bool raised = text_string && activity_string
        && SUCCEEDED(
            uia.raise(provider, Action_Completed, Most_Recent, text_string, activity_string));
    // SysFreeString accepts null, so a failed allocation needs no test of its own.
    oleacc.free_string(text_string);
    oleacc.free_string(activity_string);
    provider->Release();
    return raised;
}

} // namespace

void Announce(HWND control, std::string_view message)
{
    // The event carries no text: it tells a reader that the control changed, and the reader has to
    // ask the control for what it now says.
    if (!Raise_Notification(control, message))
        NotifyWinEvent(Live_Region_Changed, control, OBJID_CLIENT, CHILDID_SELF);
}

// Call it once the window's controls exist, as they are looked up by identifier. The loop must run
// over references into the design, because the address of each chosen entry is kept as its
// subclass's identifier. A picture or a list is chosen just when it is named apart or described,
// so its flag in DesignAnswers has no effect otherwise. A second call for the same window and
// design renews the subclasses and adds none.
void Name_For_Screen_Readers(HWND window, const WindowDesign& design)
{
    for (const ControlDesign& control : design.controls)
        if (Named_Apart(control) || !control.described_by.empty()
            || control.kind == ControlKind::Link_Label)
            SetWindowSubclass(GetDlgItem(window, Id_Of(design, control.name)), Name_Proc,
                reinterpret_cast<UINT_PTR>(&control), reinterpret_cast<DWORD_PTR>(&design));
}

} // namespace qbc::win32
