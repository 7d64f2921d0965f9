#!/usr/bin/env python3
"""A loopback FTP server (pyftpdlib, no TLS) for the transfer tests.

Usage: ftp_server.py PORTFILE ROOT USER PASSWORD [BYTES_PER_SECOND [CERTFILE KEYFILE]]
Anonymous users may read ROOT; USER may read and write in it. Every file received
is appended (its name, one per line) to ROOT/received.log. With BYTES_PER_SECOND the data
connections are throttled to that rate (0: not throttled). With CERTFILE and KEYFILE the server
offers TLS (AUTH TLS) with that certificate; clear logons stay allowed.
"""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    portfile, root, user, password = sys.argv[1:5]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    authorizer.add_anonymous(root)

    base = FTPHandler
    if len(sys.argv) > 7:
        from pyftpdlib.handlers import TLS_FTPHandler
        base = TLS_FTPHandler
        base.certfile = sys.argv[6]
        base.keyfile = sys.argv[7]
        base.tls_control_required = False
        base.tls_data_required = False

    class Handler(base):
        def on_file_received(self, file):
            with open(os.path.join(root, "received.log"), "a") as f:
                f.write(os.path.basename(file) + "\n")

    Handler.authorizer = authorizer
    Handler.passive_ports = None
    if len(sys.argv) > 5 and int(sys.argv[5]) > 0:
        dtp = ThrottledDTPHandler
        dtp.read_limit = int(sys.argv[5])
        dtp.write_limit = int(sys.argv[5])
        Handler.dtp_handler = dtp
    import logging
    logging.basicConfig(level=logging.ERROR)
    server = FTPServer(("127.0.0.1", 0), Handler)
    with open(portfile, "w") as f:
        f.write(str(server.address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
