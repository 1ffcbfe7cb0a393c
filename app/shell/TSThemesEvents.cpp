// The node service's event decorations on the theme rows: pictures for named
// QML elements, for every theme or for one theme, published in the role
// "eventInfo" and served through the "events" image provider.

#include <QMutexLocker>

#include "app/core/TSLib.h"
#include "app/shell/TSThemes.h"

void TSThemes::refreshEvents()
{
    if (m_lib)
        m_lib->FetchEvents();
}

void TSThemes::onEventsFetched(TSInfo::ErrorCodeE err, QList<TSInfo::eventInfoS> events)
{
    // A failed fetch keeps the last decorations.
    if (err != TSInfo::EC_NO_ERROR)
        return;
    for (themeInfo& theme : m_themes)
        theme.eventInfo.clear();

    // Per theme identifier, for the whole reply: the element lists grow over
    // the reply's events.
    QHash<QString, QVariantList> elements;
    for (const TSInfo::eventInfoS& event : events) {
        for (const TSInfo::eventItemS& item : event.items) {
            const QString key = item.qmlId + item.baseTheme;
            const QVariantMap element = {
                {QStringLiteral("qmlId"), item.qmlId},
                {QStringLiteral("marginLeft"), item.marginLeft},
                {QStringLiteral("marginRight"), item.marginRight},
                {QStringLiteral("marginTop"), item.marginTop},
                {QStringLiteral("marginBottom"), item.marginBottom},
                {QStringLiteral("rotation"), item.rotation},
                {QStringLiteral("imagePath"), QStringLiteral("image://events/") + key},
            };
            {
                QMutexLocker lock(&m_eventLock);
                m_eventImages.insert(key, item.image);
            }
            for (const themeInfo& theme : std::as_const(m_themes)) {
                QVariantList& list = elements[theme.ID];
                if (item.baseTheme.isEmpty()) {
                    list.append(element);
                } else if (item.baseTheme == theme.ID) {
                    // A theme's own element stands in for the generic one of
                    // the same element; without one it is not shown.
                    for (QVariant& entry : list) {
                        if (entry.toMap().value(QStringLiteral("qmlId")).toString() == item.qmlId) {
                            entry = element;
                            break;
                        }
                    }
                }
            }
        }
        for (int row = 0; row < m_themes.size(); ++row) {
            themeInfo& theme = m_themes[row];
            theme.eventInfo = {
                {QStringLiteral("name"), event.name},
                {QStringLiteral("description"), event.description},
                {QStringLiteral("elements"), elements.value(theme.ID)},
            };
            const QModelIndex changed = index(row, 0);
            emit dataChanged(changed, changed, {});
            if (isSelected(theme))
                emit currentThemeModified();
        }
    }
}
