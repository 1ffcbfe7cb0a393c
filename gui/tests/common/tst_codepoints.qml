import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The currency icon characters by ticker.
TestCase {
    name: "CryptoUTF8Codepoints"

    function test_codepoint_data() {
        return [
            {tag: "BTC", ticker: "BTC", code: 0xE90B},
            {tag: "test-network suffix dropped", ticker: "ETH-T", code: 0xE915},
            {tag: "suffix only as written", ticker: "sol-t", code: 0xE915},
            {tag: "token key", ticker: "SOL_TOKEN", code: 0xE924},
            {tag: "first key", ticker: "token", code: 0xE900},
            {tag: "last key", ticker: "ZRX", code: 0xE92E},
            {tag: "no member", ticker: "NOPE", code: 0xE915},
            {tag: "empty", ticker: "", code: 0xE915},
            {tag: "-T twice loses one", ticker: "BT-TC-T", code: 0xE915},
            {tag: "-T twice, key left", ticker: "B-TTC", code: 0xE90B},
            {tag: "inner -T removed", ticker: "AD-TA", code: 0xE901},
            {tag: "prototype name", ticker: "constructor", code: 0xE915},
        ]
    }

    function test_codepoint(data) {
        const character = CryptoUTF8Codepoints.getUtf8Codepoint(data.ticker)
        compare(character.length, 1)
        compare(character.charCodeAt(0), data.code)
    }

    function test_table() {
        const keys = Object.keys(CryptoUTF8Codepoints.codepoints)
        compare(keys.length, 47)
        // "token" first, the rest alphabetical, on consecutive code points.
        const rest = keys.filter(function (k) { return k !== "token" }).sort()
        compare(CryptoUTF8Codepoints.codepoints["token"].charCodeAt(0), 0xE900)
        for (let i = 0; i < rest.length; ++i)
            compare(CryptoUTF8Codepoints.codepoints[rest[i]].charCodeAt(0), 0xE901 + i, rest[i])
    }
}
