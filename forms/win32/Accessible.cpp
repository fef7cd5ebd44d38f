/*
 * Gives chosen controls a name of the program's own towards screen readers, and leaves every other
 * answer to the system's accessible object. Name_For_Screen_Readers subclasses the controls that
 * need it, and Name_Proc then catches WM_GETOBJECT for their client area. Answer has the system
 * create its object, wraps it in a Named_Object and turns that into the message result. The
 * functions this takes come from Oleacc, filled at the first request. If a step in Answer reports
 * failure it returns 0, and the message goes on to the system's default handling.
 */
#include "Accessible.h"

#include "forms/AccessibleNames.h"
#include "shell/win32/Text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <new>
#include <string>
#include <utility>

namespace qbc::win32 {

namespace {

// A library that did not load and an export it lacks both give null, so callers need to test only
// the resulting pointer.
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
    // One test covers three cases: 0 is failure, a value above MAX_PATH is the size a longer
    // directory would need, and the rest leaves room for the backslash, the file name and the
    // terminator. With C:\Windows\System32 and oleacc.dll that is 19 + 1 + 10 = 30 characters,
    // well below 260.
    if (length == 0 || length + 1 + lstrlenW(file) >= MAX_PATH)
        return nullptr;
    // Overwrites the terminator, so the name copied behind it joins the directory.
    path[length] = L'\\';
    lstrcpyW(path + length + 1, file);
    return LoadLibraryW(path);
}

// What answering a screen reader takes, loaded the first time one asks, so
// that a start without one loads none of it.
struct Oleacc {
    // decltype takes the signatures from the system headers without calling the functions, so
    // naming them here does not link the program to their libraries.
    decltype(&CreateStdAccessibleObject) create_std_object = nullptr;
    decltype(&LresultFromObject) lresult_from_object = nullptr;
    decltype(&SysAllocStringLen) alloc_string = nullptr;

    // The local static is filled once, and later calls return the same table. A function that was
    // not found stays null: the load is not tried again.
    static const Oleacc& Get()
    {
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
            oleacc.alloc_string = Entry<decltype(&SysAllocStringLen)>(
                Load_System_Library(L"oleaut32.dll"), "SysAllocStringLen");
            return oleacc;
        }();
        return loaded;
    }

    // CoInitializeEx is not part of this test; these three pointers are the ones called later
    // without a check of their own.
    bool ready() const { return create_std_object && lresult_from_object && alloc_string; }
};

bool Is_Self(const VARIANT& child)
{
    // The type comes first, because lVal holds a value only when the variant is a VT_I4.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's own object for a control, which answers everything but the
// control's name as it always does.
class Named_Object final : public IAccessible, public IOleWindow {
public:
    // Takes over the caller's reference to the system object without adding one; the destructor
    // gives it back.
    Named_Object(IAccessible* system, HWND control, std::wstring name, const Oleacc& oleacc)
        : m_system(system)
        , m_control(control)
        , m_name(std::move(name))
        , m_oleacc(oleacc)
    {
    }
    // A copy would release the same system object a second time.
    Named_Object(const Named_Object&) = delete;
    Named_Object& operator=(const Named_Object&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // Both bases derive from IUnknown, so the casts pick one. IUnknown must give the same
        // pointer at each request, since COM compares objects by it; here it is the IAccessible
        // side.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (iid == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // The pointer handed out carries a reference, which the caller releases.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the member is gone after the delete.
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

    // The name.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // Only the control itself is renamed. Its parts, such as the items of a list, keep the
        // names the system gives them.
        if (!Is_Self(child))
            return m_system->get_accName(child, name);
        if (!name)
            return E_POINTER;
        *name = m_oleacc.alloc_string(m_name.data(), static_cast<UINT>(m_name.size()));
        // The string is a fresh copy which the caller frees. An empty name still gives a string,
        // so null means that memory ran out.
        return *name ? S_OK : E_OUTOFMEMORY;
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
    // Child objects come back as the system made them, not wrapped, and so does the parent from
    // get_accParent.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return m_system->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return m_system->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return m_system->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return m_system->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return m_system->get_accState(child, state);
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
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_system->get_accDefaultAction(child, action);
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
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return m_system->accDoDefaultAction(child);
    }
    // Leaves m_name alone, so get_accName answers for the control as before.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_system->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_system->put_accValue(child, value);
    }

private:
    // Private, so that the object can end only through Release, and not on the stack or by an
    // outside delete.
    ~Named_Object() { m_system->Release(); }

    // Starts with the creator's own reference, which Answer gives up once the object is handed
    // over.
    LONG m_references = 1;
    IAccessible* m_system;
    HWND m_control;
    std::wstring m_name;
    const Oleacc& m_oleacc;
};

// The answer to WM_GETOBJECT for the control's client area, or 0 to leave
// the reader to the system's object.
LRESULT Answer(HWND control, WPARAM wparam, const std::string& name)
{
    const Oleacc& oleacc = Oleacc::Get();
    if (!oleacc.ready())
        return 0;
    IAccessible* system = nullptr;
    if (FAILED(oleacc.create_std_object(
            control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system)))
        || !system)
        return 0;
    // With nothrow, a failed allocation of the object gives null and takes the path below instead
    // of throwing.
    auto* named = new (std::nothrow) Named_Object(system, control, Widen(name), oleacc);
    if (!named) {
        // No Named_Object took over the reference, so it is released here.
        system->Release();
        return 0;
    }
    const LRESULT answer =
        oleacc.lresult_from_object(__uuidof(IAccessible), wparam, static_cast<IAccessible*>(named));
    // On success the reader's side holds references of its own. On failure this is the last one,
    // and it takes the system object along.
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
        // Only the low 32 bits count: OBJID_CLIENT is negative, and in a 64-bit LPARAM it may
        // arrive as 0x00000000FFFFFFFC or 0xFFFFFFFFFFFFFFFC. Requests for other parts, such as
        // the window frame, pass on.
        if (static_cast<DWORD>(lparam) == static_cast<DWORD>(OBJID_CLIENT)) {
            const std::string name = Accessible_Name(*reinterpret_cast<const WindowDesign*>(window),
                *reinterpret_cast<const ControlDesign*>(id));
            if (const LRESULT answer = Answer(control, wparam, name))
                return answer;
        }
        break;
    case WM_NCDESTROY:
        // This is the last message a window gets, so the subclass must come off here. The
        // procedure and identifier have to be the pair it was set with.
        RemoveWindowSubclass(control, Name_Proc, id);
        break;
    }
    return DefSubclassProc(control, message, wparam, lparam);
}

} // namespace

// The controls must exist by now, and the call must come from the thread that owns them, as
// SetWindowSubclass does not work across threads.
void Name_For_Screen_Readers(HWND window, const WindowDesign& design, std::span<const NamedId> ids)
{
    // By reference, since the address of each control's entry is kept as the subclass identifier;
    // a copy would be gone after its turn of the loop.
    for (const ControlDesign& control : design.controls)
        if (Named_Apart(control))
            SetWindowSubclass(GetDlgItem(window, Id_Of(ids, control.name)), Name_Proc,
                reinterpret_cast<UINT_PTR>(&control), reinterpret_cast<DWORD_PTR>(&design));
}

} // namespace qbc::win32
