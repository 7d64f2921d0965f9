#!/usr/bin/env python3
"""A stand-in print spooler on 127.0.0.1: one print queue, the default, answered over IPP as the
spooler's client library asks it (the queue list, the default queue, a queue's attributes, the
creation of a job, its document, the list of jobs).

Usage: spooler.py PORTFILE QUEUE STATE [PPD]. Listens on a free port, writes the port to PORTFILE.
With PPD the queue has that PPD file, which the client library fetches from the spooler's own
address (the queue's URI then names that address, not the usual port of a spooler).
STATE says how the queue stands:
  rejecting     listed and idle, but set not to accept jobs: a job is refused
  stopped       listed and accepting, but stopped ("paused"): a job would wait in the queue
  refuses-jobs  listed, idle and accepting, yet every job is refused when it is handed over
  accepting     listed, idle and accepting: each job is taken and numbered from 41, and its
                printer then fails it (the job ends "aborted"); each document received is
                appended to PORTFILE.jobs as a line "<job number> <bytes>"
"""
import os
import struct
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

# Operations and statuses of IPP and of the spooler's own extensions.
PRINT_JOB, CREATE_JOB, SEND_DOCUMENT, GET_JOBS = 0x0002, 0x0005, 0x0006, 0x000A
GET_PRINTER_ATTRIBUTES, CUPS_GET_DEFAULT, CUPS_GET_PRINTERS, CUPS_GET_PPD = 0x000B, 0x4001, 0x4002, 0x400F
OK, NOT_FOUND, NOT_ACCEPTING = 0x0000, 0x0406, 0x0506

# Value tags.
INTEGER, BOOLEAN, ENUM = 0x21, 0x22, 0x23
TEXT, NAME, KEYWORD, URI, CHARSET, LANGUAGE = 0x41, 0x42, 0x44, 0x45, 0x47, 0x48


def attribute(tag, name, value):
    if tag in (INTEGER, ENUM):
        data = struct.pack(">i", value)
    elif tag == BOOLEAN:
        data = bytes([1 if value else 0])
    else:
        data = value.encode()
    return struct.pack(">BH", tag, len(name)) + name.encode() + struct.pack(">H", len(data)) + data


def response(status, request_id, groups, message=None):
    body = struct.pack(">BBHI", 2, 0, status, request_id)
    body += b"\x01" + attribute(CHARSET, "attributes-charset", "utf-8")
    body += attribute(LANGUAGE, "attributes-natural-language", "en")
    if message:
        body += attribute(TEXT, "status-message", message)
    for tag, attributes in groups:
        body += bytes([tag]) + b"".join(attributes)
    return body + b"\x03"


def printer_group(queue, state, port=0):
    uri = ("ipp://127.0.0.1:%d/printers/" % port if port else "ipp://localhost/printers/") + queue
    return (0x04, [
        attribute(NAME, "printer-name", queue),
        attribute(URI, "printer-uri-supported", uri),
        attribute(URI, "device-uri", "file:///dev/null"),
        attribute(TEXT, "printer-info", queue),
        attribute(TEXT, "printer-location", ""),
        attribute(TEXT, "printer-make-and-model", "Stand-in queue"),
        attribute(ENUM, "printer-type", 4),
        attribute(ENUM, "printer-state", 5 if state == "stopped" else 3),
        attribute(KEYWORD, "printer-state-reasons", "paused" if state == "stopped" else "none"),
        attribute(BOOLEAN, "printer-is-accepting-jobs", state != "rejecting"),
        attribute(BOOLEAN, "printer-is-shared", False),
    ])


def job_group(queue, number):
    return (0x02, [
        attribute(INTEGER, "job-id", number),
        attribute(URI, "job-printer-uri", "ipp://localhost/printers/" + queue),
        attribute(ENUM, "job-state", 8),
        attribute(NAME, "job-name", "stand-in job"),
    ])


def document_size(request):
    """The bytes after the request's attribute groups (end-of-attributes tag 0x03)."""
    at = 8
    while at < len(request):
        tag = request[at]
        at += 1
        if tag == 0x03:
            return len(request) - at
        if tag < 0x10:
            continue  # the start of a group
        name_length = struct.unpack(">H", request[at:at + 2])[0]
        at += 2 + name_length
        value_length = struct.unpack(">H", request[at:at + 2])[0]
        at += 2 + value_length
    return 0


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    queue = ""
    state = ""
    jobs_file = ""
    ppd = ""
    jobs = []

    def log_message(self, *args):
        pass

    def read_body(self):
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            body = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
                if size == 0:
                    self.rfile.readline()
                    return body
                body += self.rfile.read(size)
                self.rfile.readline()
        return self.rfile.read(int(self.headers.get("Content-Length", "0")))

    def send(self, code, body, ctype):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        request = self.read_body()
        operation, request_id = struct.unpack(">HI", request[2:8])
        own = self.server.server_address[1] if self.ppd else 0
        printer = printer_group(self.queue, self.state, own)
        printer_uri = "ipp://127.0.0.1:%d/printers/%s" % (own, self.queue)
        if operation in (PRINT_JOB, CREATE_JOB):
            if self.state in ("rejecting", "refuses-jobs"):
                answer = response(NOT_ACCEPTING, request_id, [],
                                  'Destination "%s" is not accepting jobs.' % self.queue)
            elif self.state == "accepting":
                self.jobs.append(41 + len(self.jobs))
                if operation == PRINT_JOB:
                    self.received(document_size(request))
                answer = response(OK, request_id, [job_group(self.queue, self.jobs[-1])])
            else:
                answer = response(OK, request_id, [(0x02, [attribute(INTEGER, "job-id", 1)])])
        elif operation == SEND_DOCUMENT:
            if self.state == "accepting" and self.jobs:
                self.received(document_size(request))
                answer = response(OK, request_id, [job_group(self.queue, self.jobs[-1])])
            else:
                answer = response(OK, request_id, [(0x02, [attribute(INTEGER, "job-id", 1)])])
        elif operation == GET_JOBS:
            answer = response(OK, request_id, [job_group(self.queue, n) for n in self.jobs])
        elif operation == GET_PRINTER_ATTRIBUTES and ("/printers/" + self.queue).encode() not in request:
            answer = response(NOT_FOUND, request_id, [], "The printer or class does not exist.")
        elif operation in (GET_PRINTER_ATTRIBUTES, CUPS_GET_DEFAULT, CUPS_GET_PRINTERS):
            answer = response(OK, request_id, [printer])
        elif operation == CUPS_GET_PPD and self.ppd:
            answer = response(OK, request_id, [(0x04, [attribute(URI, "printer-uri", printer_uri)])])
        elif operation == CUPS_GET_PPD:
            answer = response(NOT_FOUND, request_id, [], "No PPD for a stand-in queue.")
        else:
            answer = response(OK, request_id, [])
        self.send(200, answer, "application/ipp")

    def received(self, size):
        with open(self.jobs_file, "a") as f:
            f.write("%d %d\n" % (self.jobs[-1], size))

    def do_GET(self):
        if self.ppd and self.path == "/printers/%s.ppd" % self.queue:
            with open(self.ppd, "rb") as f:
                self.send(200, f.read(), "application/vnd.cups-ppd")
            return
        self.send(404, b"not here", "text/plain")


def main():
    port_file, Handler.queue, Handler.state = sys.argv[1], sys.argv[2], sys.argv[3]
    Handler.ppd = sys.argv[4] if len(sys.argv) > 4 else ""
    Handler.jobs_file = port_file + ".jobs"
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
