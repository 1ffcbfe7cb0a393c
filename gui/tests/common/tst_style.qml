import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Style's seven faces from the resources: each loads, the faces have
// families of their own, and the solid icon face draws the icons the
// interface relies on, read from the font file itself with QRawFont.
TestCase {
    name: "Style"

    readonly property var faces: [
        {tag: "faSolid", file: "fa-solid.ttf"},
        {tag: "faRegular", file: "fa-regular.ttf"},
        {tag: "faLight", file: "fa-light.ttf"},
        {tag: "monte", file: "Montserrat-Regular.ttf"},
        {tag: "monteLight", file: "Montserrat-Light.ttf"},
        {tag: "monteThin", file: "Montserrat-Thin.ttf"},
        {tag: "monteMedium", file: "Montserrat-Medium.ttf"}
    ]

    function test_faceLoads_data() {
        return faces
    }

    function test_faceLoads(data) {
        const loader = Style[data.tag]
        tryCompare(loader, "status", FontLoader.Ready, 90000)
        compare(String(loader.source), "qrc:/Fonts/Common/Fonts/" + data.file)
        verify(loader.name !== "")
        // The loader's family is the one the file gives itself.
        compare(loader.name, TestSupport.fontFamily("qrc:/Fonts/Common/Fonts/" + data.file))
        compare(loader.font.family, loader.name)
    }

    function test_familiesDiffer() {
        for (let i = 0; i < faces.length; ++i)
            tryCompare(Style[faces[i].tag], "status", FontLoader.Ready, 90000)
        verify(Style.faSolid.name !== Style.faRegular.name)
        const names = faces.map(function (face) { return Style[face.tag].name })
        compare(names.filter(function (n, i) { return names.indexOf(n) === i }).length, faces.length)
    }

    function test_solidIcons() {
        // Circle check, warning triangle and paper plane.
        verify(TestSupport.fontHasGlyphs("qrc:/Fonts/Common/Fonts/fa-solid.ttf", [0xF058, 0xF071, 0xF1D8]))
        // The probe itself tells a missing glyph: U+E000 is in no face.
        verify(!TestSupport.fontHasGlyphs("qrc:/Fonts/Common/Fonts/fa-solid.ttf", [0xE000]))
    }
}
