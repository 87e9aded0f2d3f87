/*
 * Finds its menu entry on first use and remembers it; each Unload releases the newest handle, or
 * does nothing when none is left.
 */
#include "salon/photo/PhotoBackgroundItem.h"

#include "salon/itemmenu/GenericMenuSystemObject.h"

GenericMenuSystemObject* PhotoBackgroundItem::GetMenuSystemObject() {
    if (!_menuSystemObject) _menuSystemObject = GetNode().Get<GenericMenuSystemObject>();
    return _menuSystemObject;
}

void PhotoBackgroundItem::Unload() {
    if (_handles.empty()) return;
    _handles.back().Release();
    _handles.pop_back();
}
