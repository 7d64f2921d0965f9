#!/usr/bin/env python3
"""A loopback SMTP sink (aiosmtpd) for the mail tests.

Usage: smtp_sink.py PORTFILE FOLDER [--auth USER PASSWORD] [--starttls CERT KEY] [--tls CERT KEY]

Each message received is stored as FOLDER/mail-N.eml (the bytes as received), and its
envelope (sender and recipients) as FOLDER/mail-N.env, one address a line, sender first.
Every step of each session is appended to FOLDER/session.log, one line each: "EHLO",
"STARTTLS" once the connection is encrypted by it, "AUTH <mechanism> <login> <ok|refused>
<tls|clear>", "MAIL", "RCPT <address>", "DATA". With --auth the sink offers AUTH (PLAIN and
LOGIN, also over a clear connection) for one account; with --starttls it offers STARTTLS with
that certificate; with --tls the whole connection is TLS from the start.
"""
import asyncio
import logging
import warnings
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    warnings.simplefilter("ignore", DeprecationWarning)
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    portfile, folder = sys.argv[1:3]
    args = sys.argv[3:]
    account = None
    starttls = None
    implicit = None
    while args:
        if args[0] == "--auth":
            account = (args[1], args[2])
            args = args[3:]
        elif args[0] == "--starttls":
            starttls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            starttls.load_cert_chain(args[1], args[2])
            args = args[3:]
        elif args[0] == "--tls":
            implicit = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            implicit.load_cert_chain(args[1], args[2])
            args = args[3:]
        else:
            raise SystemExit("unknown option " + args[0])

    log_path = os.path.join(folder, "session.log")

    def log(line):
        with open(log_path, "a") as f:
            f.write(line + "\n")

    count = [0]

    class Handler:
        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            log("EHLO")
            session.host_name = hostname
            return responses

        def handle_STARTTLS(self, server, session, envelope):
            log("STARTTLS")
            return True

        async def handle_MAIL(self, server, session, envelope, address, mail_options):
            log("MAIL")
            envelope.mail_from = address
            envelope.mail_options.extend(mail_options)
            return "250 OK"

        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            log("RCPT " + address)
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            log("DATA")
            count[0] += 1
            base = os.path.join(folder, "mail-%d" % count[0])
            with open(base + ".env", "w") as f:
                f.write("\n".join([envelope.mail_from] + list(envelope.rcpt_tos)) + "\n")
            with open(base + ".eml", "wb") as f:
                f.write(envelope.original_content or envelope.content)
            return "250 Message accepted for delivery"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and account is not None and \
            auth_data.login.decode() == account[0] and auth_data.password.decode() == account[1]
        login = auth_data.login.decode() if isinstance(auth_data, LoginPassword) else "?"
        secure = server._tls_protocol is not None or implicit is not None
        log("AUTH %s %s %s %s" % (mechanism, login, "ok" if ok else "refused", "tls" if secure else "clear"))
        return AuthResult(success=ok)

    def factory():
        kw = dict(enable_SMTPUTF8=False, decode_data=False)
        if account is not None:
            kw.update(authenticator=authenticator, auth_require_tls=False)
        if starttls is not None:
            kw.update(tls_context=starttls, require_starttls=False)
        return SMTP(Handler(), **kw)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(factory, "127.0.0.1", 0, ssl=implicit))
    port = server.sockets[0].getsockname()[1]
    with open(portfile + ".tmp", "w") as f:
        f.write(str(port))
    os.rename(portfile + ".tmp", portfile)
    loop.run_forever()


if __name__ == "__main__":
    main()
