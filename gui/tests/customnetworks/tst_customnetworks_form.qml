import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The network form on the doubles: which rows each kind of network shows
// and which fields it locks, the fields' limits, the chain ID that keeps
// only digits, and the marks that a field's own non-empty change clears.
NetworksCase {
    name: "CustomNetworksForm"

    // The rows of the form that show, top to bottom.
    function shownRows() {
        const column = part("col1")
        const names = []
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i]
            if (child.visible && child.objectName !== "")
                names.push(child.objectName)
        }
        return names
    }

    readonly property var evmRows: ["chainIDRow", "separator", "networkNameField", "separator", "rpcRow", "separator",
        "symbolField", "separator", "decimalPlacesField", "separator", "explorerField", "separator", "apiKeyField"]

    // open: the selector's entry (none: adding); locked: the fields that
    // take no input.
    function test_layoutAndLocks_data() {
        return [
            {tag: "new network", open: "", rows: evmRows, picker: true, locked: [], internal: false},
            {tag: "custom EVM", open: "My chain", rows: evmRows, picker: true, locked: ["chainID"], internal: false},
            {tag: "predefined EVM", open: "Ethereum", rows: evmRows, picker: true, internal: true,
             locked: ["chainID", "networkNameField", "symbolField", "decimalPlacesField"]},
            {tag: "Tron", open: "Tron", picker: false, internal: true, apiHint: "TronGrid ",
             rows: ["networkNameField", "separator", "symbolField", "separator", "decimalPlacesField", "separator",
                    "apiKeyField"],
             locked: ["chainID", "networkNameField", "symbolField", "decimalPlacesField"]},
            {tag: "Solana", open: "Solana", picker: false, internal: true,
             rows: ["networkNameField", "separator", "rpcRow", "separator", "symbolField", "separator",
                    "decimalPlacesField", "separator"],
             locked: ["chainID", "networkNameField", "symbolField", "decimalPlacesField"]},
            {tag: "Ripple", open: "XRP", picker: false, internal: true,
             rows: ["networkNameField", "separator", "rpcRow", "separator", "symbolField", "separator",
                    "decimalPlacesField", "separator"],
             locked: ["chainID", "networkNameField", "symbolField", "decimalPlacesField"]},
        ]
    }

    function test_layoutAndLocks(data) {
        build()
        if (data.open === "")
            pickAdding()
        else
            pick(data.open)
        compare(shownRows(), data.rows)
        compare(part("popupRPC").visible, data.picker)
        const column = part("col1")
        const rpc = part("rpcUrlField")
        compare(rpc.width, data.picker ? column.width - 35 : column.width)
        compare(rpc.reduceWidth, data.picker ? 5 : 0)
        for (const name of ["chainID", "networkNameField", "rpcUrlField", "symbolField", "decimalPlacesField",
                            "explorerField", "apiKeyField"]) {
            compare(part(name).readOnly, data.locked.indexOf(name) >= 0, name)
        }
        for (const name of data.locked)
            compare(part(name).disabledToolTip, "Can't change value on predefined network", name)
        compare(rpc.hint, data.internal ? "Leave empty to use default RPC URL" : "Please enter RPC URL here")
        compare(part("explorerField").hint,
                data.internal ? "Leave empty to use default explorer URL" : "Please enter explorer URL here")
        compare(part("apiKeyField").hint, "Please enter " + (data.apiHint || "") + "API key here, if you have it")
        compare(part("apiKeyField").tronAPI, data.apiHint || "")
    }

    // The pointer on a locked field of a predefined network tells why.
    function test_lockedTooltip() {
        build()
        pick("Ethereum")
        drawerSettled()
        const name = part("networkNameField")
        const input = part("inputArea", name)
        mouseMove(input, input.width / 2, input.height / 2)
        const tip = part("dTooltip", input)
        tryCompare(tip, "visible", true, 90000)
        compare(tip.context, "Can't change value on predefined network")
    }

    // Typing stops at each field's limit; an assigned longer text is cut.
    function test_lengthCaps_data() {
        return [
            {tag: "network name", field: "networkNameField", max: 30, ch: "n"},
            {tag: "RPC URL", field: "rpcUrlField", max: 150, ch: "r"},
            {tag: "symbol", field: "symbolField", max: 10, ch: "s"},
            {tag: "explorer URL", field: "explorerField", max: 200, ch: "e"},
            {tag: "API key", field: "apiKeyField", max: 128, ch: "k"},
        ]
    }

    function test_lengthCaps(data) {
        build()
        pickAdding()
        const item = part(data.field)
        compare(item.maxLength, data.max)
        item.value = ""
        type(data.field, data.ch.repeat(data.max + 3))
        compare(item.value, data.ch.repeat(data.max))
        item.value = data.ch.repeat(data.max + 40)
        compare(item.value.length, data.max)
    }

    // The chain ID and the decimal places keep every key, and no length cuts
    // them: a text that is no whole number stays as typed and says so under
    // its field, and Save stays off; one that is, whatever blanks it came
    // with, is the number meant.
    function test_numbersKeepEveryKey_data() {
        return [
            {tag: "chain ID, typed blank", field: "chainID", typed: "1 2", line: "Write the amount as"},
            {tag: "chain ID, typed letters", field: "chainID", typed: "4a5b", line: "Not an amount."},
            {tag: "chain ID, past twenty digits", field: "chainID", typed: "7".repeat(23), number: "7".repeat(23)},
            {tag: "chain ID, assigned blanks and tab", field: "chainID", assigned: " 5\t", value: "5", number: "5"},
            {tag: "chain ID, assigned line break", field: "chainID", assigned: "13\n7", line: "Not an amount."},
            {tag: "decimals, letters around", field: "decimalPlacesField", typed: "a7x", line: "Not an amount."},
            {tag: "decimals, three digits", field: "decimalPlacesField", typed: "100", number: "100"},
        ]
    }

    function test_numbersKeepEveryKey(data) {
        build()
        fillNew({[data.field]: ""})
        if (data.typed)
            type(data.field, data.typed)
        else
            part(data.field).value = data.assigned
        compare(value(data.field), data.value !== undefined ? data.value : data.typed || data.assigned)
        const field = part(data.field)
        if (data.line) {
            verify(mark(data.field).indexOf(data.line) === 0, mark(data.field))
            verify(part("saveToken").btnDisabled, "Save stays off")
            return
        }
        compare(mark(data.field), "")
        compare(field.number.digitsOf(field.value), data.number)
    }

    // Blanks only: the field ends empty, as blanks around a number go.
    function test_chainIdOnlyBlanks() {
        build()
        pickAdding()
        part("chainID").value = "   "
        compare(value("chainID"), "")
    }

    // A mark goes with a non-empty change of its own field; the decimal
    // places keep theirs until the next passing save or a reset.
    function test_marksClearedByOwnField_data() {
        return [
            {tag: "name by name", marked: "networkNameField", changed: "networkNameField", text: "x", cleared: true},
            {tag: "name by symbol", marked: "networkNameField", changed: "symbolField", text: "x", cleared: false},
            {tag: "name emptied", marked: "networkNameField", changed: "networkNameField", text: "", cleared: false},
            {tag: "RPC URL", marked: "rpcUrlField", changed: "rpcUrlField", text: "https://a", cleared: true},
            {tag: "explorer", marked: "explorerField", changed: "explorerField", text: "https://b", cleared: true},
            {tag: "API key", marked: "apiKeyField", changed: "apiKeyField", text: "K", cleared: true},
            {tag: "chain ID", marked: "chainID", changed: "chainID", text: "9", cleared: true},
            {tag: "decimal places", marked: "decimalPlacesField", changed: "decimalPlacesField", text: "12",
             cleared: false},
        ]
    }

    function test_marksClearedByOwnField(data) {
        build()
        fillNew()
        part(data.marked).showBadInput("marked")
        part(data.changed).value = data.text
        compare(mark(data.marked), data.cleared ? "" : "marked")
    }

    // Decimal places above 77 mark the field; correcting it leaves the mark
    // until a save passes the form's checks.
    function test_decimalsMarkUntilNextSave() {
        build()
        fillNew({decimalPlacesField: "78"})
        save()
        compare(mark("decimalPlacesField"), "Decimal places shouldn't be more than 77!")
        part("decimalPlacesField").value = "8"
        compare(mark("decimalPlacesField"), "Decimal places shouldn't be more than 77!")
        save()
        compare(mark("decimalPlacesField"), "")
        compare(calls("checkNetworkInfo").length, 1)
    }

    // The API key is a secret: masked, with the eye to show it.
    function test_apiKeyMasked() {
        build()
        pick("My chain")
        const input = part("searchField", part("apiKeyField"))
        compare(input.echoMode, TextInput.Password)
        verify(part("showPasswordButton", part("apiKeyField")).visible)
    }
}
