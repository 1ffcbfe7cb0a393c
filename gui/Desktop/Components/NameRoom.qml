import QtQuick
import com.quennic.tessaro 1.0

// The line under a name field whose name the device keeps in a room of
// UTF-8 bytes, and what the field's form needs to know of that room. The
// field takes `validator`, which refuses a key or a paste that would not
// fit whole (nothing is cut, so no character and no accent is split off);
// the line then says how long a name may be and how long that one was. A
// name that came in longer (a starting text, the paste icon, which sets the
// text whole) is told as well, and so is a control in it. `fits` is false
// then, and for an empty name (or one of blanks and invisible characters
// alone) where one is `required`, so that the form's confirming button is off:
// nothing but a name that fits is ever confirmed.
Item {
    id: room

    // The field's text.
    property string name: ""
    property alias bytes: limit.bytes
    // The name is kept with "<" and ">" escaped (the device's name).
    property alias markupEscaped: limit.markupEscaped
    property bool required: true
    readonly property TSByteLimitValidator validator: limit
    // The field's limit of characters: none a paste can reach, so that the
    // validator counts the whole paste and the line says what it would take
    // (the field's own 512 cut a paste before it was counted).
    readonly property int maximumLength: 2147483647
    // The line: empty while there is nothing to say.
    readonly property alias text: line.text
    readonly property int taken: {
        // Read here so that the count is made again when it changes.
        const escaped = limit.markupEscaped
        return limit.bytesOf(room.name)
    }
    // Blanks and characters that draw nothing alone are an empty name.
    readonly property bool blank: Globals.nameIsBlank(room.name)
    // A control or a mark that turns what follows it around is never part
    // of a name: the line names it.
    readonly property string _control: Globals.nameProblem(room.name, "")
    readonly property bool fits: room.taken <= limit.bytes && room._control === "" && !(room.required && room.blank)
    // Why the form cannot confirm, for the button's hint.
    readonly property string reason: room.taken > limit.bytes ? room._tooLong
                                     : room._control !== "" ? room._control
                                     : room.required && room.blank ? qsTr("A name cannot be empty.") : ""
    // The bytes of the text refused last, until the name changes.
    property int _refused: 0

    // A new showing of the form starts without the last one's refusal.
    function forget() {
        room._refused = 0
    }

    readonly property string _letters: limit.markupEscaped
        ? qsTr("letters outside A to Z, \"<\" and \">\" take 2 to 4 bytes each")
        : qsTr("letters outside A to Z take 2 to 4 bytes each")
    readonly property string _tooLong:
        qsTr("Too long: a name holds at most %n bytes, and this one takes %1 (%2).", "", limit.bytes)
            .arg(room.taken).arg(room._letters)

    visible: line.text !== ""
    implicitHeight: visible ? line.implicitHeight : 0

    MonteText {
        id: line
        objectName: "line"
        width: room.width
        text: room._refused > 0
              ? qsTr("Not taken: a name holds at most %n bytes, and that would take %1 (%2).", "", limit.bytes)
                    .arg(room._refused).arg(room._letters)
              : room.taken > limit.bytes ? room._tooLong : room._control
        pixelSize: 13
        color: Colors.red
        wrapMode: Text.WordWrap
    }

    onNameChanged: room._refused = 0

    TSByteLimitValidator {
        id: limit
        bytes: 32
        onRefused: (bytes) => { room._refused = bytes }
    }
}
