#pragma once

#include <QString>
#include <QtQml/qqml.h>

// How the program's QML names are registered (TSQuickTypes.cpp for the
// controls, media/TSMediaTypes.cpp for the camera and the dialogs).

namespace quicktypes {

// Qt's controls mark the members they gained after their first release with
// the Qt version that added them (2.1 ... 6.4); registered plainly under 1.0
// they would all be hidden. Each name is registered with the revision of the
// Qt it is built against, so every member of that Qt is reachable.
constexpr QTypeRevision kQtRevision = QTypeRevision::fromVersion(QT_VERSION_MAJOR, QT_VERSION_MINOR);

template <typename T>
inline void registerElement(const char* uri, const char* name, const QString& noCreationReason = {}) {
  const bool creatable = noCreationReason.isEmpty();
  QQmlPrivate::RegisterType type = {
      1,
      QQmlPrivate::QmlMetaType<T>::self(),
      QQmlPrivate::QmlMetaType<T>::list(),
      creatable ? int(sizeof(T)) : 0,
      creatable ? QQmlPrivate::Constructors<T>::createInto : nullptr,
      nullptr,
      noCreationReason,
      QQmlPrivate::ValueType<T, void>::create,
      uri,
      QTypeRevision::fromVersion(1, 0),
      name,
      QQmlPrivate::StaticMetaObject<T>::staticMetaObject(),
      QQmlPrivate::attachedPropertiesFunc<T>(),
      QQmlPrivate::attachedPropertiesMetaObject<T>(),
      QQmlPrivate::StaticCastSelector<T, QQmlParserStatus>::cast(),
      QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueSource>::cast(),
      QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueInterceptor>::cast(),
      nullptr,
      nullptr,
      nullptr,
      kQtRevision,
      QQmlPrivate::StaticCastSelector<T, QQmlFinalizerHook>::cast(),
  };
  QQmlPrivate::qmlregister(QQmlPrivate::TypeRegistration, &type);
}

// The revision a class's members are checked against is the one its own
// registration in the module gives; Qt's classes that ours derive from get
// nameless registrations for that alone.
template <typename... Bases>
inline void registerBaseRevisions(const char* uri) {
  (registerElement<Bases>(uri, nullptr), ...);
}

}  // namespace quicktypes
