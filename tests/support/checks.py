"""Shared by the Python suites: checks counted as test runners count them, each failing one
named as it fails."""


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, what, condition):
        if condition:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAILED: {what}")
