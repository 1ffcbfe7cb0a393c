import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Globals.filterOutsideRichText, the one way server markup (release notes)
// enters rich text: what formats text stays, every way Qt's rich text has
// of loading something goes, and text stays text.
TestCase {
    name: "RichTextFilter"

    function test_filter_data() {
        return [
            {tag: "formatting kept", markup: "<p align=\"center\"><b>x</b> <i>y</i></p><ul><li>z</li></ul>",
             kept: "<p align=\"center\"><b>x</b> <i>y</i></p><ul><li>z</li></ul>"},
            {tag: "entities kept", markup: "&amp; &lt;tag&gt; &#169;", kept: "&amp; &lt;tag&gt; &#169;"},
            {tag: "picture dropped", markup: "a<img src=\"https://x.invalid/y.png\">b", kept: "ab"},
            {tag: "picture from a file dropped", markup: "<IMG SRC='file:///etc/hostname' />", kept: ""},
            {tag: "link keeps its target only",
             markup: "<a href=\"https://x.invalid\" onclick=\"evil()\" style=\"color:red\">t</a>",
             kept: "<a href=\"https://x.invalid\">t</a>"},
            {tag: "capital tag keeps its name", markup: "<A HREF=\"u\">t</A>", kept: "<A href=\"u\">t</A>"},
            {tag: "quote inside a value", markup: "<a href='https://x/\"y'>t</a>",
             kept: "<a href=\"https://x/&quot;y\">t</a>"},
            {tag: "background attributes dropped",
             markup: "<table background=\"u\"><tr><td background='v' colspan=2>c</td></tr></table>",
             kept: "<table><tr><td colspan=\"2\">c</td></tr></table>"},
            {tag: "style attribute dropped", markup: "<span style=\"background-image:url(u)\">s</span>",
             kept: "<span>s</span>"},
            {tag: "style sheet dropped with its content", markup: "<style>p { background: url(u) }</style>x",
             kept: "x"},
            {tag: "linked style sheet dropped", markup: "<link rel=stylesheet href=\"https://x.invalid/s.css\">x",
             kept: "x"},
            {tag: "script dropped with its content", markup: "<script>alert(1)</script>y", kept: "y"},
            {tag: "comment dropped", markup: "a<!-- <img src=x> -->b", kept: "ab"},
            {tag: "document tags dropped, content kept",
             markup: "<html><head><title>T</title></head><body bgcolor=red>t</body></html>", kept: "t"},
            {tag: "a lone < is a character", markup: "1 < 2 > 0", kept: "1 &lt; 2 &gt; 0"},
            {tag: "an unclosed tag is text", markup: "<img src=x", kept: "&lt;img src=x"},
            {tag: "self-closing break", markup: "a<br/>b", kept: "a<br />b"},
            {tag: "nothing", markup: undefined, kept: ""},
            {tag: "null", markup: null, kept: ""},
        ]
    }

    function test_filter(data) {
        compare(Globals.filterOutsideRichText(data.markup), data.kept)
    }
}
