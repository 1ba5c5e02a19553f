import { tabBarNav } from '@/lib/dashboard-shell/nav';
import { NavLink } from './nav-link';

/** The bottom tab bar below 768 px: Home, Conversations, Calendar, Voice and Reports as the role allows. */
export function TabBar({ path, role }: { path: string; role: string | undefined }) {
  return (
    <nav
      aria-label="Tabs"
      className="fixed inset-x-0 bottom-0 z-(--z-drawer) flex border-t border-ruvo-rule bg-ruvo-paper pb-[env(safe-area-inset-bottom)] md:hidden"
    >
      {tabBarNav(role).map((item) => (
        <NavLink
          key={item.href}
          item={item}
          path={path}
          label={item.label.toUpperCase()}
          className="flex min-h-14 flex-1 items-center justify-center text-label font-semibold tracking-wide text-ruvo-text-secondary"
          activeClassName="text-ruvo-brass"
        />
      ))}
    </nav>
  );
}
