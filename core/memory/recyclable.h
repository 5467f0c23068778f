#pragma once
// Recyclable: the base of pooled records that several owners share. Each owner holds one reference;
// when the last owner frees it, the record returns to its pool through Recycle(). The count is a plain
// int (all sharing happens on the main thread) and nothing clamps it: it may go below zero.
//
// Writing a pooled class (the one pattern every pooled record follows):
//  1. A private static pool, ObjectPool<T> or ObjectPool_SAFE<T>, created with no get callback and the
//     class's static recycle(T*) as release callback. recycle drops what the record holds: frees its
//     references to shared records, returns its pooled lists, clears its links to other objects.
//  2. A class warmed at start-up has a static Warmup(int elementsCount) forwarding to pooled.Warmup.
//  3. Static factories New...() take a record with pooled.Get() and set every field through an init...()
//     method; a reused record keeps its previous contents until init runs.
//  4. The Recycle() override calls pooled.Release(this).
//  5. A field that shares a Recyclable with other owners is written only through a setter that uses
//     SetSharedRecyclable (add the new reference, then free the old one, then store): storing the same
//     record again never passes through zero. Factories add no reference for the caller.
#include <vector>

namespace QORCore {

class Recyclable {
public:
    virtual ~Recyclable() = default;

    int ReferenceCount = 0;

    void AddReference() { ++ReferenceCount; }
    // Recycles when the count reaches exactly 0; at any other value (negative included) nothing happens.
    void FreeReference() {
        --ReferenceCount;
        if (ReferenceCount == 0) Recycle();
    }
    // Returns the record to its pool whatever the count; the base does nothing.
    virtual void Recycle() {}
};

// The setter of a shared field: references the new record before freeing the old one.
template <class T>
void SetSharedRecyclable(T*& field, T* value) {
    if (value != nullptr) value->AddReference();
    if (field != nullptr) field->FreeReference();
    field = value;
}

// Recycles every record of the list, first to last (ignoring reference counts), then empties it.
// A null list does nothing; the elements must not be null.
template <class T>
void RecycleElements(std::vector<T*>* me) {
    if (me == nullptr) return;
    for (std::size_t i = 0; i < me->size(); ++i) (*me)[i]->Recycle();
    me->clear();
}

}  // namespace QORCore
