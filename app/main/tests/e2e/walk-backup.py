"""Exists for the end-to-end tests only: a device backed up and its backup
restored to other devices, walked on the real tessaro under the virtual
display (program-walk.sh starts this inside it, with the local services
running).

    walk-backup.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

The walk's device is unlocked and backed up on paper: the backup's pages go
to picture files (the program prints only where the system has a printer,
which this machine has not) in a folder chosen in the folder dialog. Each
page is read back with zbarimg, apart from the program: its QR codes are the
framed parts of one set, whose data is the device's backup of its wallets.
The same device is backed up to the microSD card it offers, under a name of
the user's. A second device without wallets is plugged, chosen on the lock
screen and unlocked; its paper restore imports the pages through the file
dialog one by one until every part is in, and restores: the device was
handed the backup, the program locks it, and unlocked again it shows the
first device's wallets. A third device without wallets is restored from the
card's backup, listed by its name, and shows them too. Each screen is kept
as a PNG in the picture folder.
"""

import glob
import hashlib
import json
import os
import subprocess
import time

from walking import Walk, WalkFailed, check, walk_main

SCENE_WALLETS = ["Ether", "Ripple", "Savings", "Sol", "Stake"]
FIRST_NAME = "Walk device"
PAPER_NAME = "Paper restore"
CARD_NAME = "Card restore"
BACKUP_NAME = "walk-backup"
CARD_BACKUP = "Walk card"
MAGIC = b"TESSARO\x00"


def sha256d4(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()[:4]


def read_parts(raw):
    """The framed parts in zbarimg's raw output of one page, the symbols'
    bytes one after another: [(number, count, set check, payload)], each
    part's own check verified. Every payload but a set's last holds 256
    bytes; the last, read last, runs to the output's end."""
    parts = []
    at = 0
    while at < len(raw):
        check(raw[at:at + 8] == MAGIC, f"a QR code that is no part: {raw[at:at + 28]!r}")
        kind, number, count = (int.from_bytes(raw[at + o:at + o + 4], "little") for o in (8, 12, 16))
        check(kind == 1, f"a QR code of type {kind}, not a device backup")
        # zbarimg joins the symbols' bytes with nothing between them.
        end = at + 28 + 256 if number < count else len(raw)
        payload = raw[at + 28:end]
        check(raw[at + 24:at + 28] == sha256d4(payload), f"part {number}'s check does not fit its payload")
        parts.append((number, count, raw[at + 20:at + 24], payload))
        at = end
    return parts


def backup_wallets(data):
    """The wallets of the device's backup: length, JSON, check (the scene
    device's form)."""
    length = int.from_bytes(data[:4], "little")
    json_bytes = data[4:4 + length]
    check(data[4 + length:4 + length + 4] == sha256d4(json_bytes), "the backup's check does not fit")
    return sorted(w["userData"] for w in json.loads(json_bytes))


class BackupWalk(Walk):
    def backup_succeeded(self, picture):
        h = self.wait_popup("PopupAlertGeneric", title="Backup Successful", timeout=60)
        self.shot(picture)
        self.press("confirmButton", within=h)
        self.wait_no_popup()

    def choose_folder(self, folder):
        """In the folder dialog, which opens on the folder's parent (its
        first entry is the folder): a click that picks the folder, and the
        dialog's accept button."""
        first = self.d.wait_find("folderDialogDelegate0", timeout=60)
        impl = self.ev("target.dialog", handle=first)
        entry = self.pick_in_dialog(impl, folder, "selectedFolder", "folderDialogDelegate")
        self.shot("backup-folder-dialog")
        button = self.dialog_accept_button(entry)
        self.d.click(button)

    # --- Road: paper backup ---

    def paper_backup(self):
        self.open_settings("backupMenu", "entryBackupDevice")
        self.shot("backup-page")
        self.click_shown("paperTile")
        h = self.wait_popup("PopupSaveQR")
        check(not self.d.find_all("printButton", within=h), "Print is offered without a printer")
        self.shot("backup-where")
        self.press("imageButton", within=h)
        self.name_prompt(BACKUP_NAME)
        # The folder dialog opens in the user's pictures folder, where the
        # walk keeps the pages as a user would: the dialog then lists it.
        folder = os.path.join(self.p.home, "Pictures", "pages")
        os.makedirs(folder)
        self.choose_folder(folder)
        self.backup_succeeded("backup-paper-done")
        pages = sorted(glob.glob(os.path.join(folder, BACKUP_NAME + "_*.png")))
        # The pages go into the folder picked, not beside it.
        check(pages, f"no pages in {folder}; pages elsewhere: "
              f"{glob.glob(os.path.join(self.root, '**', BACKUP_NAME + '*'), recursive=True)}")
        # The pages read apart from the program: one set, every part once.
        parts = {}
        for page in pages:
            # One OpenMP thread: ImageMagick's, one per core, spin against
            # each other on a loaded machine.
            raw = subprocess.run(["zbarimg", "--raw", "-Sbinary", "--quiet", page], capture_output=True,
                                 timeout=60, env={**os.environ, "OMP_THREAD_LIMIT": "1"}).stdout
            check(raw, f"zbarimg reads no QR code on {page}")
            for number, count, set_check, payload in read_parts(raw):
                check(number not in parts, f"part {number} twice")
                parts[number] = (count, set_check, payload)
        counts = {count for count, _, _ in parts.values()}
        check(len(counts) == 1 and sorted(parts) == list(range(1, counts.pop() + 1)),
              f"the pages hold the parts {sorted(parts)}")
        data = b"".join(parts[n][2] for n in sorted(parts))
        check({s for _, s, _ in parts.values()} == {sha256d4(data)}, "the set check does not fit the data")
        check(backup_wallets(data) == SCENE_WALLETS, f"the backup holds {backup_wallets(data)}")
        print(f"the paper backup: {len(pages)} page(s), {len(parts)} QR parts, {len(data)} bytes", flush=True)
        self.pages = pages
        self.backup_data = data

    # --- Road: microSD backup ---

    def card_backup(self):
        self.open_settings("backupMenu", "entryBackupDevice")
        self.click_shown("sdTile")
        self.name_prompt(CARD_BACKUP)
        self.backup_succeeded("backup-card-done")
        card = self.p.sim.card()
        check(len(card) == 1 and sorted(card[0]["wallets"]) == SCENE_WALLETS, f"the card holds {card}")
        asked = json.loads(self.p.sim.requests(self.p.device, 0x21)[-1]["text"])
        check(asked.get("type") == "microSD", f"the device was asked {asked}")

    # --- Restores ---

    def empty_device(self, name, entry, picture):
        """Plugs a device without wallets, chooses and unlocks it."""
        self.log_out()
        path = self.p.sim.plug(name=name, locked=True, wallets=[])["path"]
        self.d.wait(lambda: entry in self.chooser_entries(), timeout=60, what=f"{entry} in the chooser")
        self.unlock_chosen(entry, name, [], picture)
        return path

    def restored(self, path, name, picture):
        """The restore's end: the program locks the device, and unlocked
        again it shows the backup's wallets."""
        h = self.wait_popup("PopupAlertGeneric", title="SUCCESSFUL RESTORE", timeout=60)
        check(self.ev("Globals.isLocaked") is True, "the restored device is not locked")
        self.shot(picture + "-restored")
        self.press("confirmButton", within=h)
        self.wait_no_popup()
        self.unlock_chosen(name, name, SCENE_WALLETS, picture + "-unlocked")

    def confirm_restore(self):
        h = self.wait_popup("PopupConfirmGeneric", title="WARNING")
        self.shot("restore-warning")
        self.press("confirmButton", within=h)

    def import_page(self, popup, page):
        self.press("importImageButton", within=popup)
        dialog = self.d.find("imageImportFileDialog", visibleOnly=False)
        self.d.wait_find("fileDialogListView")
        self.pick_in_dialog(dialog, page, "selectedFiles")
        self.shot("restore-file-dialog")
        self.d.call(dialog, "accept")

    def paper_restore(self):
        path = self.empty_device(PAPER_NAME, "Tessaro 2", "paper")
        self.open_settings("backupMenu", "entryRestoreDevice")
        self.shot("restore-page")
        self.click_shown("rightButton")
        popup = self.wait_popup("PopupRestoreQR")
        processor = self.d.find("backupProcessor", visibleOnly=False)
        for page in self.pages:
            read = len(self.d.get(processor, "available"))
            self.import_page(popup, page)
            self.d.wait(lambda: len(self.d.get(processor, "available")) > read, timeout=60,
                        what=f"the parts of {os.path.basename(page)}")
        self.d.wait(lambda: self.d.get(popup, "allBackupParts"), timeout=60, what="every part")
        self.shot("restore-parts")
        self.press("restoreButton", within=popup)
        self.confirm_restore()
        self.restored(path, PAPER_NAME, "paper")
        # The device was handed the backup as it was read off paper.
        handed = b"".join(bytes.fromhex(r["hex"]) for r in self.p.sim.requests(path, 0x22)[1:])
        check(handed.startswith(self.backup_data), "the device was not handed the paper backup")

    def card_restore(self):
        path = self.empty_device(CARD_NAME, "Tessaro 3", "card")
        self.open_settings("backupMenu", "entryRestoreDevice")
        self.click_shown("leftButton")
        popup = self.wait_popup("PopupRestoreSD")
        box = self.d.wait_find("restoreBox", within=popup, timeout=60)
        self.d.click(box)
        entries = self.d.wait(lambda: [e for e in self.d.find_all("entryText") if self.d.get(e, "text") == CARD_BACKUP],
                              what=f"{CARD_BACKUP} among the card's backups")
        self.d.click(entries[0])
        self.shot("restore-card")
        self.press("restoreButton", within=popup)
        self.confirm_restore()
        self.restored(path, CARD_NAME, "card")
        opening = bytes.fromhex(self.p.sim.requests(path, 0x22)[0]["hex"])
        card_file = self.p.sim.card()[0]["name"]
        check(opening[:1] == b"\x01" and opening[1:].split(b"\x00")[0].decode() == card_file,
              f"the device was asked to restore {opening!r}, not {card_file}")

    def run_roads(self):
        self.start("backup")
        self.unlock("backup")
        self.paper_backup()
        self.card_backup()
        self.paper_restore()
        self.card_restore()
        self.p.end()


if __name__ == "__main__":
    walk_main(BackupWalk)
