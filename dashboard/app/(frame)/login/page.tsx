import { LoginPage } from '@/components/auth/login-screen';

export default function Page() {
  return <LoginPage />;
}
