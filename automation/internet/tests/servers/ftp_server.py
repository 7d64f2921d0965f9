#!/usr/bin/env python3
"""A loopback FTP server (pyftpdlib, no TLS) for the transfer tests.

Usage: ftp_server.py PORTFILE ROOT USER PASSWORD [--cut-after N] [BYTES_PER_SECOND [CERTFILE KEYFILE]]
Anonymous users may read ROOT; USER may read and write in it. Every file received
is appended (its name, one per line) to ROOT/received.log. With BYTES_PER_SECOND the data
connections are throttled to that rate (0: not throttled). With CERTFILE and KEYFILE the server
offers TLS (AUTH TLS) with that certificate; clear logons stay allowed. With --cut-after N the
server keeps the first N bytes of each file it receives, then closes the data connection and
answers that the transfer was aborted: the part stays in ROOT, and received.log does not name it.
"""
import logging
import os
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.ioloop import RetryError
from pyftpdlib.servers import FTPServer


def main():
    cut_after = 0
    if "--cut-after" in sys.argv:
        at = sys.argv.index("--cut-after")
        cut_after = int(sys.argv[at + 1])
        del sys.argv[at:at + 2]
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
    if cut_after > 0:
        base_dtp = Handler.dtp_handler

        class CuttingDTP(base_dtp):
            def handle_read(self):
                if not self.receive:
                    return base_dtp.handle_read(self)
                try:
                    chunk = self.recv(self.ac_in_buffer_size)
                except RetryError:
                    return
                except socket.error:
                    self.handle_error()
                    return
                keep = max(0, cut_after - self.tot_bytes_received)
                self.tot_bytes_received += len(chunk)
                if not chunk:
                    self.transfer_finished = True
                    return
                self.file_obj.write(chunk[:keep])
                if self.tot_bytes_received >= cut_after:
                    self.transfer_finished = False
                    self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
                    self.close()

            # The base class names its reader twice; the loop calls the second name.
            handle_read_event = handle_read

        Handler.dtp_handler = CuttingDTP
    logging.basicConfig(level=logging.ERROR)
    server = FTPServer(("127.0.0.1", 0), Handler)
    with open(portfile, "w") as f:
        f.write(str(server.address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
