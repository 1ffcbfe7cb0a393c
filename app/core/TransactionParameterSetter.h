#pragma once
// The one rule of every parameter property's setter, from QML and the back
// end alike: compare first, and store and notify only on a real change. Texts
// compare by content (a null and an empty text are the same), byte arrays by
// their bytes, amounts with their state (an unset 0 is not a settled 0).

template <class T>
bool storeIfChanged(T& stored, const T& value)
{
    if (!(stored != value))
        return false;
    stored = value;
    return true;
}

// The setter of property `name` of `Class`, whose value lives in m_.name.
#define TP_SETTER(Class, Type, name, Name)          \
    void Class::set##Name(const Type& value)        \
    {                                               \
        if (storeIfChanged(m_.name, value))         \
            emit name##Changed();                   \
    }
