// MinGW's UI Automation headers lack these few declarations, which JUCE's accessibility code uses.
#pragma once

#include_next <uiautomation.h>

// Both numbers belong to Windows' UI Automation interface and have to match it exactly.
constexpr long UIA_IsReadOnlyAttributeId = 40015;
constexpr long UIA_CaretPositionAttributeId = 40038;

enum CaretPosition
{
    CaretPosition_Unknown,
    CaretPosition_EndOfLine,
    CaretPosition_BeginningOfLine
};

// COM calls go by position in the table of virtual functions, so the order of these methods must
// not change.
struct ISelectionProvider2 : ISelectionProvider
{
    virtual HRESULT STDMETHODCALLTYPE get_FirstSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LastSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ItemCount (int*) = 0;
};

// Ties the interface to its identifier, so that __uuidof works on it with MinGW.
__CRT_UUID_DECL (ISelectionProvider2, 0x14f68475, 0xee1c, 0x44f6, 0xa8, 0x69, 0xd2, 0x39, 0x38, 0x1f, 0x0f, 0xe7)
