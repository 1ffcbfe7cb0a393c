import QtQml

// The end-user licence agreement and the notices of the open-source parts
// the program ships, as rich text for the licence popup and the settings
// pages. Only the components and assets the program carries are named.
QtObject {
    readonly property string eula: "<h2>Tessaro end-user licence agreement</h2>"
        + "<p>This agreement is between you and the maker of Tessaro and covers the Tessaro desktop program "
        + "(the &quot;program&quot;). By installing or using the program you accept it. If you do not accept it, "
        + "do not install or use the program.</p>"
        + "<h3>1. What the program does</h3>"
        + "<p>The program is the companion of your hardware wallet. It shows what the device holds and prepares "
        + "the transactions and messages that the device signs. Your keys stay on the device; the program never "
        + "receives them.</p>"
        + "<h3>2. Your licence</h3>"
        + "<ol><li>You may install and use the program on any computer you own or control, for your own use.</li>"
        + "<li>You may not sell the program, or remove or change its notices.</li>"
        + "<li>The open-source components listed on the licences page remain under their own licences, which "
        + "take precedence over this agreement for those components.</li></ol>"
        + "<h3>3. Your responsibilities</h3>"
        + "<ul><li>Check every address, amount and fee on the device's screen before you confirm it. What the "
        + "device shows is what it signs.</li>"
        + "<li>Keep your recovery words and PIN secret and safe. Nobody, the maker included, can recover them "
        + "for you.</li>"
        + "<li>Transactions on public networks cannot be undone once they are accepted.</li></ul>"
        + "<h3>4. Network services</h3>"
        + "<p>To show balances, prices and histories the program asks public network services and the maker's "
        + "service for data about the addresses of your wallets. These services may be unavailable or late; "
        + "the program tells you when it cannot reach them.</p>"
        + "<h3>5. No warranty</h3>"
        + "<p>The program is provided &quot;as is&quot;, without warranty of any kind. To the extent the law "
        + "allows, the maker is not liable for any loss arising from the use of the program, including the loss "
        + "of funds caused by confirmed transactions, third-party services or lost recovery words.</p>"
        + "<h3>6. Changes</h3>"
        + "<p>The maker may publish new versions of the program and of this agreement. A new version of the "
        + "agreement applies once you accept it in the program.</p>"

    readonly property string licenses: "<h2>Open-source components</h2>"
        + "<p>Tessaro is built on the following components. Each is used under its own licence; the notices "
        + "below are those of their authors.</p>"
        + section("Qt 6", "Copyright (C) The Qt Company Ltd. and other contributors.",
                  "Used under the GNU Lesser General Public License, version 3 (LGPL-3.0). The program links Qt "
                  + "dynamically; you may replace the Qt libraries with versions of your own. The licence text is "
                  + "published at https://www.gnu.org/licenses/lgpl-3.0.html.")
        + section("libsecp256k1", "Copyright (c) 2013 Pieter Wuille and contributors.", mit)
        + section("HIDAPI", "Copyright (c) 2010, Alan Ott, Signal 11 Software. All rights reserved.", bsd3)
        + section("libcurl", "Copyright (c) 1996 - 2023, Daniel Stenberg, daniel@haxx.se, and many contributors.",
                  "Permission to use, copy, modify, and distribute this software for any purpose with or without "
                  + "fee is hereby granted, provided that the above copyright notice and this permission notice "
                  + "appear in all copies. " + asIs)
        + section("zlib", "Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler.",
                  "This software is provided 'as-is', without any express or implied warranty. In no event will "
                  + "the authors be held liable for any damages arising from the use of this software. Permission "
                  + "is granted to anyone to use this software for any purpose, including commercial applications, "
                  + "and to alter it and redistribute it freely, subject to the following restrictions: 1. The "
                  + "origin of this software must not be misrepresented; you must not claim that you wrote the "
                  + "original software. 2. Altered source versions must be plainly marked as such, and must not be "
                  + "misrepresented as being the original software. 3. This notice may not be removed or altered "
                  + "from any source distribution.")
        + section("OpenSSL", "Copyright (c) 1998-2023 The OpenSSL Project Authors.",
                  "Used under the Apache License, version 2.0. The licence text is published at "
                  + "https://www.apache.org/licenses/LICENSE-2.0.")
        + section("libsodium", "Copyright (c) 2013-2023 Frank Denis.",
                  "Permission to use, copy, modify, and/or distribute this software for any purpose with or "
                  + "without fee is hereby granted, provided that the above copyright notice and this permission "
                  + "notice appear in all copies. " + asIs)
        + section("BLAKE2 (libb2)", "Copyright (c) Samuel Neves, Jean-Philippe Aumasson and contributors.",
                  "Dedicated to the public domain under the CC0 1.0 Universal dedication.")
        + section("RapidJSON", "Copyright (C) 2015 THL A29 Limited, a Tencent company, and Milo Yip.", mit)
        + section("libqrencode", "Copyright (C) 2006-2017 Kentaro Fukuchi.",
                  "Used under the GNU Lesser General Public License, version 2.1 (LGPL-2.1), linked dynamically. "
                  + "The licence text is published at https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html.")
        + section("ZBar", "Copyright (C) 2007-2010 Jeff Brown and contributors.",
                  "Used under the GNU Lesser General Public License, version 2.1 (LGPL-2.1), linked dynamically.")
        + section("ZXing-C++", "Copyright 2016 Nu-book Inc. and the ZXing authors.",
                  "Used under the Apache License, version 2.0. The licence text is published at "
                  + "https://www.apache.org/licenses/LICENSE-2.0.")
        + section("QtKeychain", "Copyright (C) 2011-2019 Frank Osterfeld and contributors.", bsd3)
        + section("libudev (systemd)", "Copyright the systemd contributors.",
                  "Used under the GNU Lesser General Public License, version 2.1 or later, linked dynamically.")
        + section("Montserrat", "Copyright 2011 The Montserrat Project Authors.",
                  "This Font Software is licensed under the SIL Open Font License, Version 1.1. It may be used, "
                  + "embedded and redistributed with other software, but not sold by itself. The licence text is "
                  + "shipped with the fonts (Montserrat-OFL.txt) and published at https://openfontlicense.org.")
        + section("Font Awesome Free 5", "Copyright (c) 2020 Fonticons, Inc.",
                  "The icon fonts are licensed under the SIL Open Font License, Version 1.1. The licence text is "
                  + "shipped with the fonts (FontAwesome-LICENSE.txt) and published at https://openfontlicense.org.")
        + section("Tabler Icons", "Copyright (c) 2020-2026 Pawe\u0142 Kuna.",
                  "The interface icons. " + mit)

    readonly property string asIs: "THE SOFTWARE IS PROVIDED \"AS IS\" AND THE AUTHOR DISCLAIMS ALL WARRANTIES "
        + "WITH REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS."

    readonly property string mit: "Permission is hereby granted, free of charge, to any person obtaining a copy of "
        + "this software and associated documentation files (the \"Software\"), to deal in the Software without "
        + "restriction, including without limitation the rights to use, copy, modify, merge, publish, distribute, "
        + "sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is furnished "
        + "to do so, subject to the following conditions: The above copyright notice and this permission notice "
        + "shall be included in all copies or substantial portions of the Software. THE SOFTWARE IS PROVIDED "
        + "\"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES "
        + "OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR "
        + "COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, "
        + "TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS "
        + "IN THE SOFTWARE."

    readonly property string bsd3: "Redistribution and use in source and binary forms, with or without "
        + "modification, are permitted provided that the following conditions are met: 1. Redistributions of "
        + "source code must retain the above copyright notice, this list of conditions and the following "
        + "disclaimer. 2. Redistributions in binary form must reproduce the above copyright notice, this list of "
        + "conditions and the following disclaimer in the documentation and/or other materials provided with the "
        + "distribution. 3. Neither the name of the copyright holder nor the names of its contributors may be used "
        + "to endorse or promote products derived from this software without specific prior written permission. "
        + "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
        + "WARRANTIES ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY "
        + "DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE."

    function section(name, notice, licence) {
        return "<p><b>" + name + "</b><br>" + notice + "<br>" + licence + "</p>"
    }
}
