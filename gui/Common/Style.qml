pragma Singleton
import QtQuick

// The program's font faces, one loader each, loaded when the singleton is
// first used. Components take a face's family from here
// (font.family: Style.faSolid.name). The three Font Awesome 5 faces draw the
// interface's icons as text at their private-use code points; the Montserrat
// faces set every text.
Item {
    property alias faSolid: faSolidLoader
    property alias faRegular: faRegularLoader
    property alias faLight: faLightLoader
    property alias monte: monteLoader
    property alias monteLight: monteLightLoader
    property alias monteThin: monteThinLoader
    property alias monteMedium: monteMediumLoader

    FontLoader { id: faSolidLoader; source: "qrc:/Fonts/Common/Fonts/fa-solid.ttf" }
    FontLoader { id: faRegularLoader; source: "qrc:/Fonts/Common/Fonts/fa-regular.ttf" }
    FontLoader { id: faLightLoader; source: "qrc:/Fonts/Common/Fonts/fa-light.ttf" }
    FontLoader { id: monteLoader; source: "qrc:/Fonts/Common/Fonts/Montserrat-Regular.ttf" }
    FontLoader { id: monteLightLoader; source: "qrc:/Fonts/Common/Fonts/Montserrat-Light.ttf" }
    FontLoader { id: monteThinLoader; source: "qrc:/Fonts/Common/Fonts/Montserrat-Thin.ttf" }
    FontLoader { id: monteMediumLoader; source: "qrc:/Fonts/Common/Fonts/Montserrat-Medium.ttf" }
}
