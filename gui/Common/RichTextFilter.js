.pragma library

// Markup from outside the program (the update server's release notes) keeps
// what formats text and loses everything that would fetch or run something.
// Qt's rich text loads the pictures of <img>, the background attribute of
// body and table cells, CSS url() values and <link rel="stylesheet">, from
// the network and from local files alike, so nothing but a short list of
// formatting tags passes, each with the few attributes that load nothing;
// style attributes go, and with them every CSS. The text between tags stays
// (entities included); a "<" that begins no well-formed tag is shown as the
// character. Links keep their target: they leave only through
// Globals.openLink, which refuses every scheme but https.

// Tag to the attributes it keeps.
var _kept = {
    a: ["href", "name"],
    b: [], i: [], u: [], s: [], em: [], strong: [], small: [], big: [], sub: [], sup: [],
    code: [], tt: [], pre: [], span: [], br: [], hr: [], blockquote: [],
    p: ["align"], div: ["align"],
    h1: ["align"], h2: ["align"], h3: ["align"], h4: ["align"], h5: ["align"], h6: ["align"],
    ul: [], ol: ["type", "start"], li: [],
    font: ["color", "size"],
    table: ["border", "cellpadding", "cellspacing", "width", "align"],
    thead: [], tbody: [], tr: [],
    td: ["colspan", "rowspan", "align", "width"], th: ["colspan", "rowspan", "align", "width"]
}

// Elements that go with their content: what they hold is no text to read.
var _droppedWhole = ["script", "style", "head", "title", "object", "iframe", "svg", "math", "template", "textarea"]

var _tag = /^<(\/?)([A-Za-z][A-Za-z0-9]*)((?:\s+[^\s"'>\/=]+(?:\s*=\s*(?:"[^"]*"|'[^']*'|[^\s"'=<>`]+))?)*)\s*(\/?)>/
var _attribute = /([^\s"'>\/=]+)(?:\s*=\s*("[^"]*"|'[^']*'|[^\s"'=<>`]+))?/g
var _comment = /^<!--[\s\S]*?-->/
var _declaration = /^<[!?][^>]*>/

function _attributes(tagName, text) {
    var allowed = _kept[tagName]
    var out = ""
    var seen = {}
    _attribute.lastIndex = 0
    var match
    while ((match = _attribute.exec(text)) !== null) {
        var name = match[1].toLowerCase()
        if (allowed.indexOf(name) < 0 || seen[name] || match[2] === undefined)
            continue
        seen[name] = true
        var value = match[2]
        if (value[0] === "\"" || value[0] === "'")
            value = value.substring(1, value.length - 1)
        out += " " + name + "=\"" + value.replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;") + "\""
    }
    return out
}

function filterOutsideRichText(markup) {
    if (markup === undefined || markup === null)
        return ""
    var text = String(markup)
    var out = ""
    var skipping = ""
    var at = 0
    while (at < text.length) {
        var open = text.indexOf("<", at)
        if (open < 0)
            open = text.length
        if (skipping === "")
            out += text.substring(at, open).replace(/>/g, "&gt;")
        if (open >= text.length)
            break
        var rest = text.substring(open)
        var match = _comment.exec(rest) || _declaration.exec(rest)
        if (match) {
            at = open + match[0].length
            continue
        }
        match = _tag.exec(rest)
        if (!match) {
            if (skipping === "")
                out += "&lt;"
            at = open + 1
            continue
        }
        at = open + match[0].length
        var closing = match[1] === "/"
        var name = match[2].toLowerCase()
        if (skipping !== "") {
            if (closing && name === skipping)
                skipping = ""
            continue
        }
        if (_droppedWhole.indexOf(name) >= 0) {
            if (!closing && match[4] !== "/")
                skipping = name
            continue
        }
        if (!Object.prototype.hasOwnProperty.call(_kept, name))
            continue
        // The tag's name as written: the link colouring of the release
        // notes goes by it.
        out += "<" + (closing ? "/" + match[2] : match[2] + _attributes(name, match[3]) + (match[4] === "/" ? " /" : ""))
               + ">"
    }
    return out
}
