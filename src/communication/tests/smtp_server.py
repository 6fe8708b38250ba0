#!/usr/bin/python3
"""A small SMTP server for the mail tests: listens on 127.0.0.1 on a free port, prints the port on
its first line of output, and stores every accepted mail in the folder given as the first argument:
N.eml (the raw message), N.json (envelope, login name, decoded headers and text) and N.anhangK
(the decoded bytes of attachment K).
With a user and a password as further arguments it requires that login (AUTH without TLS)."""

import email
import email.policy
import json
import logging
import os
import signal
import socket
import sys
import threading
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Ablage:
    def __init__(self, ordner):
        self.ordner = ordner
        self.nummer = 0

    async def handle_DATA(self, server, session, envelope):
        self.nummer += 1
        basis = os.path.join(self.ordner, str(self.nummer))
        login = session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else ""
        roh = envelope.original_content
        with open(basis + ".eml", "wb") as f:
            f.write(roh)
        # Python's own MIME parser decodes the message, independent of the program's encoder.
        nachricht = email.message_from_bytes(roh, policy=email.policy.default)
        kopf = {name: [str(w) for w in nachricht.get_all(name, [])]
                for name in ("From", "To", "Cc", "Bcc", "Subject", "Date", "Message-ID",
                             "Disposition-Notification-To")}
        text = nachricht.get_body(preferencelist=("plain",))
        anhaenge = []
        for i, teil in enumerate(nachricht.iter_attachments()):
            datei = "%s.anhang%d" % (basis, i + 1)
            with open(datei, "wb") as f:
                f.write(teil.get_payload(decode=True))
            anhaenge.append({"name": teil.get_filename(), "typ": teil.get_content_type(), "datei": datei})
        daten = {"von": envelope.mail_from, "an": envelope.rcpt_tos, "login": login, "kopf": kopf,
                 "text": text.get_content() if text is not None else None, "anhaenge": anhaenge}
        with open(basis + ".tmp", "w", encoding="utf-8") as f:
            json.dump(daten, f, ensure_ascii=False)
        # The test reads N.json, so it appears only when everything is written.
        os.rename(basis + ".tmp", basis + ".json")
        return "250 OK"


def pruefer(benutzer, passwort):
    def pruefe(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == benutzer
              and auth_data.password.decode() == passwort)
        return AuthResult(success=ok, handled=False, auth_data=auth_data)
    return pruefe


def freier_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def main():
    # Login without TLS is what the tests want; keep stderr quiet about it.
    warnings.simplefilter("ignore")
    logging.disable(logging.CRITICAL)
    ordner = sys.argv[1]
    optionen = {}
    if len(sys.argv) >= 4:
        optionen = dict(authenticator=pruefer(sys.argv[2], sys.argv[3]), auth_required=True,
                        auth_require_tls=False)
    controller = Controller(Ablage(ordner), hostname="127.0.0.1", port=freier_port(),
                            decode_data=False, server_kwargs=optionen)
    controller.start()
    print(controller.port, flush=True)
    ende = threading.Event()
    signal.signal(signal.SIGTERM, lambda *a: ende.set())
    signal.signal(signal.SIGINT, lambda *a: ende.set())
    # Also end when the test process goes away and closes our input.
    threading.Thread(target=lambda: (sys.stdin.read(), ende.set()), daemon=True).start()
    ende.wait()
    controller.stop()


if __name__ == "__main__":
    main()
