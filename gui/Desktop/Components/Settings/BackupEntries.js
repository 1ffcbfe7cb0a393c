.pragma library

// The card's backups as the restore popup and the erase page list them:
// newest first, and a time as the current locale writes it short.

// Newest first: 1 when a is older than b, -1 when newer, 0 otherwise (equal
// times, and a time that cannot be read, which is neither older nor newer).
function sortTimeDesc(a, b) {
    const left = a.time instanceof Date ? a.time.getTime() : NaN
    const right = b.time instanceof Date ? b.time.getTime() : NaN
    if (left < right)
        return 1
    if (left > right)
        return -1
    return 0
}

// A copy of the list (TSApplication.availableBackups), newest first. The
// sort keeps the listed order among entries that compare equal.
function sortedBackups(list) {
    const indexed = []
    const length = list && list.length !== undefined ? list.length : 0
    for (let i = 0; i < length; ++i)
        indexed.push({entry: list[i], index: i})
    indexed.sort(function (a, b) { return sortTimeDesc(a.entry, b.entry) || a.index - b.index })
    return indexed.map(function (item) { return item.entry })
}

// The time in the locale's short date-and-time form; empty when it cannot
// be read.
function timeText(time, locale) {
    if (!(time instanceof Date) || isNaN(time.getTime()))
        return ""
    return time.toLocaleString(locale, 1 /* Locale.ShortFormat */)
}
