#!/usr/bin/env python3
"""A loopback HTTP server with canned answers for the download tests.

Usage: raw_http.py PORTFILE. Listens on 127.0.0.1 on a free port, writes the port to PORTFILE,
and answers GET requests by path:
  /lf3000.txt     3,000 characters of LF-ended lines, with Content-Length
  /first1000.txt  a first line of 1000 characters holding one LF, then CR LF and a second line
  /first1001.txt  the same with 1001 characters
  /nohdr.txt      a body with neither length nor type header
  /zero.txt       Content-Length: 0
  /missing.txt    404 with an HTML page, its length and type
  /short.txt      announces 100 bytes, sends 10 and closes
"""
import socket
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer


def lf3000():
    body = b""
    while len(body) < 3000:
        body += b"a" * 59 + b"\n"
    return body[:2999] + b"\n"


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def send_body(self, code, body, ctype="text/plain", length=None):
        self.send_response(code)
        if ctype:
            self.send_header("Content-Type", ctype)
        if length is not None:
            self.send_header("Content-Length", str(length))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        p = self.path
        if p == "/lf3000.txt":
            b = lf3000()
            self.send_body(200, b, length=len(b))
        elif p in ("/first1000.txt", "/first1001.txt"):
            n = 1000 if p == "/first1000.txt" else 1001
            b = b"x" * 499 + b"\n" + b"y" * (n - 500) + b"\r\nsecond line\r\n"
            self.send_body(200, b, length=len(b))
        elif p == "/nohdr.txt":
            self.wfile.write(b"HTTP/1.0 200 OK\r\n\r\nsome text\r\n")
        elif p == "/zero.txt":
            self.send_body(200, b"", length=0)
        elif p == "/missing.txt":
            b = b"<html><body>Not here</body></html>"
            self.send_body(404, b, ctype="text/html", length=len(b))
        elif p == "/short.txt":
            self.send_body(200, b"0123456789", length=100)
        else:
            self.send_body(404, b"no", length=2)


def main():
    server = HTTPServer(("127.0.0.1", 0), Handler)
    with open(sys.argv[1], "w") as f:
        f.write(str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
