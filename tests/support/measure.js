// The page's controls as a finger or the eye meets them, measured in the page. The browser
// suites run this text before their own expressions.

// Behind an open message the page is inert: then only the message's texts and button count.
const message = () => document.querySelector('dialog[open]');
const texts = () => [...(message()?.querySelectorAll('h2, p, button') ?? document.querySelectorAll(
    '#window > .control:not(fieldset), legend, fieldset > .control'))];
const targets = () => [...(message()?.querySelectorAll('button') ?? document.querySelectorAll(
    'input[type=text], textarea, button.control, fieldset > label'))];
const rect = e => e.getBoundingClientRect();
const name = e => e.id || e.textContent.trim().slice(0, 12);
const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5
    && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
const overlapping = list => list.flatMap((a, i) => list.slice(i + 1)
    .filter(b => !a.contains(b) && !b.contains(a) && overlap(rect(a), rect(b)))
    .map(b => name(a) + ' / ' + name(b)));
const clipped = () => texts().filter(e => e.tagName !== 'TEXTAREA' && e.tagName !== 'INPUT'
    && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)).map(name);
const small = () => targets().filter(e => rect(e).width < 43.5 || rect(e).height < 43.5).map(name);
const sideways = () => document.documentElement.scrollWidth - document.documentElement.clientWidth;
// Where the keyboard's focus is: a control's id, the download link, or only that it is an option
// not chosen (where none is, each engine enters the group at an option of its own choice).
const focusStop = () => {
  const e = document.activeElement;
  return e.closest('#download') ? 'download' : e.type === 'radio' && !e.checked ? 'an option' : e.id;
};

// What a user sets to read more easily: WCAG's text spacing, as a style sheet of their own that
// an extension puts into the page. The page's security policy would block a <style> of a script's
// own, as it does not block an extension's, so its rules come through the CSSOM.
const spaceText = () => {
  const spacing = new CSSStyleSheet();
  spacing.replaceSync(`* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
      word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }`);
  document.adoptedStyleSheets = [spacing];
  const style = document.createElement('style');
  style.id = 'text-spacing';
  document.head.append(style);
};
const plainText = () => {
  document.adoptedStyleSheets = [];
  document.getElementById('text-spacing').remove();
};
