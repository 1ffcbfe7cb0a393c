#pragma once
// User text inside the settings store. A record is a dotted key whose last
// parts carry user text (the store splits keys at ".") and a value whose text
// fields are joined with ";;". Each text that becomes a key part or a field
// is escaped on its own, so that it holds no full stop, no slash, no double
// quote and no semicolon without a backslash before it:
//
//   backslash -> "\\"   "." -> "\2e"   "/" -> "\2f"   '"' -> "\22"   ";" -> "\;"
//
// Every other character stays as it is. The stored records of the currency,
// network, password and transaction models depend on this exact mapping, so
// it never changes.
//
// Fields that never hold these characters (contract addresses, decimal
// numbers) may be stored unescaped; each model says which of its fields it
// escapes.

#include <QString>
#include <QStringList>

// The stored form of one text.
QString escapeSettingsText(const QString& text);

// The text back from its stored form, read in one pass from the left: each
// backslash sequence of the table gives its character, any other backslash
// stays as it is. Earlier versions replaced the sequences one after another
// over the whole text, which turned a user's own "\2e" into "\." after the
// round trip; every record that reader got right reads the same here.
QString unescapeSettingsText(const QString& stored);

// One stored value from fields already escaped (or needing no escape).
QString joinSettingsFields(const QStringList& fields);

// The fields of a stored value, still escaped, empty ones kept. The value is
// cut at each ";;" that is not part of an escape, so a field ending in ";"
// (stored as "\;") keeps its semicolon and the next field its start.
QStringList splitSettingsFields(const QString& value);
