/*
 * Makes an item's dormant copy under an inactive holder that outlives scene changes, and destroys
 * the holder with the prototype.
 */
#include "salon/itemmenu/ItemPrototype.h"

ItemPrototype::ItemPrototype(Template<Node> itemTemplate) : _template(std::move(itemTemplate)) {
    _holder = &Node::Create("Prototype");
    _holder->SetActive(false);
    _holder->KeepAcrossScenes();
    try {
        _copy = &_template.Instantiate(_holder);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the holder must go here.
        _holder->Destroy();
        throw;
    }
}

ItemPrototype::~ItemPrototype() {
    if (_holder) _holder->Destroy();
}
